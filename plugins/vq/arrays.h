#pragma once

#include "plugins/vq/lists.h"

#include <vector>

namespace Vq {

/// An array, indexed from 0, that grows to hold whatever index is written.
template <class T>
class TArray
{
public:
    TArray() = default;
    explicit TArray(int size, const T& value = T{}) : m_elements(size, value) {}
    TArray(std::initializer_list<T> elements) : m_elements(elements) {}

    int Size() const { return static_cast<int>(m_elements.size()); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    /// An element that exists.
    const T& operator[](int index) const { return m_elements[index]; }

    /// The element, after growing the array when it lies beyond the end.
    T& At(int index)
    {
        if (index >= Size())
            Resize(index + 1);
        return m_elements[index];
    }

    void Append(const T& value) { m_elements.push_back(value); }
    void Resize(int size) { m_elements.resize(size); }
    void Clear() { m_elements.clear(); }

private:
    std::vector<T> m_elements;
};

using TArrayL = TArray<int>;
using TArrayF = TArray<double>;

/// A growing array of pointers with a key each. It does not own what they point to.
template <class T>
class TArrayP
{
public:
    /// Stores the entry and returns whether the array had to grow. A negative index stores nothing.
    bool SetAt(int index, T* item, double key = 0)
    {
        if (index < 0)
            return false;
        const bool grows = index >= m_entries.Size();
        m_entries.At(index) = {item, key};
        return grows;
    }

    /// Null outside the array.
    T* Get(int index) const
    {
        return index >= 0 && index < m_entries.Size() ? m_entries[index].item : nullptr;
    }
    void SetSize(int size) { m_entries.Resize(size); }

private:
    TArray<TKeyed<T>> m_entries;
};

/// Rows that may differ in length.
template <class T>
class TArray2 : public TArray<TArray<T>>
{
public:
    TArray2() = default;
    TArray2(int rows, int columns) : TArray<TArray<T>>(rows, TArray<T>(columns)) {}

    /// The row, after adding empty ones when it lies beyond the end.
    TArray<T>& Row(int index) { return this->At(index); }
};

using TArrayL2 = TArray2<int>;
using TArrayF2 = TArray2<double>;

} // namespace Vq
