#pragma once

#include "platform/cstring.h"
#include "platform/exception.h"

#include <initializer_list>
#include <utility>
#include <vector>

/// A growable array with int indexes. An index or range outside it throws CInvalidArgException.
template <class T>
class CArray
{
public:
    using value_type = T;
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CArray() = default;
    CArray(std::initializer_list<T> items) : m_items(items) {}

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    /// New entries are zero, null or default-constructed.
    void SetSize(int size)
    {
        Require(size >= 0);
        m_items.resize(size);
    }

    const_reference GetAt(int index) const { return m_items[Checked(index)]; }
    reference GetAt(int index) { return m_items[Checked(index)]; }
    const_reference operator[](int index) const { return GetAt(index); }
    reference operator[](int index) { return GetAt(index); }
    const T* GetData() const { return m_items.data(); }
    T* GetData() { return m_items.data(); }

    void SetAt(int index, T item) { GetAt(index) = std::move(item); }

    /// As SetAt, but an index past the end makes the array grow.
    void SetAtGrow(int index, T item)
    {
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        SetAt(index, std::move(item));
    }

    /// Appends the item and returns its index.
    int Add(T item)
    {
        m_items.push_back(std::move(item));
        return GetUpperBound();
    }

    /// Appends the items of another array, or of this one, and returns the index of the first.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        for (int index = 0, count = other.GetSize(); index < count; ++index)
            m_items.push_back(other.m_items[index]);
        return first;
    }

    /// An index past the end makes the array grow up to it.
    void InsertAt(int index, T item, int count = 1)
    {
        Require(index >= 0 && count >= 0);
        if (index > GetSize())
            m_items.resize(index);
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), item);
    }

    void RemoveAt(int index, int count = 1)
    {
        CheckRange(index, count);
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const CArray& other) const { return m_items == other.m_items; }

protected:
    void CheckRange(int index, int count) const
    {
        Require(index >= 0 && count >= 0 && count <= GetSize() - index);
    }

private:
    static void Require(bool condition)
    {
        if (!condition) [[unlikely]]
            AfxThrowInvalidArgException();
    }

    std::size_t Checked(int index) const
    {
        Require(static_cast<std::size_t>(index) < m_items.size());
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_items;
};

using CStringArray = CArray<CString>;
