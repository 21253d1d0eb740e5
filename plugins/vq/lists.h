#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Vq {

/// A list whose positions count from 1, with a cursor. Position 0 lies before the first entry and, like
/// any read of an empty list, yields `T{}`.
template <class T>
class TList
{
public:
    TList() = default;
    TList(std::initializer_list<T> entries) : m_entries(entries) {}

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// The entry at the position, or `T{}` outside 1..count. The cursor stays.
    T At(int position) const { return Holds(position) ? m_entries[position - 1] : T{}; }
    T Last() const { return At(Count()); }

    /// The position of the first such entry; 0 when there is none.
    int IndexOf(const T& value) const
    {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }
    bool Contains(const T& value) const { return IndexOf(value) != 0; }

    /// Puts the cursor on the position and returns its entry. A position beyond the end means the last
    /// entry, a negative one the first.
    T MoveTo(int position)
    {
        m_cursor = std::min(position < 0 ? 1 : position, Count());
        return At(m_cursor);
    }

    /// Returns the cursor's entry and moves the cursor on, unless it stands on the last one.
    T Next()
    {
        const T value = At(m_cursor);
        m_cursor = std::min(m_cursor + 1, Count());
        return value;
    }

    /// Adds an entry at the end and puts the cursor on it.
    void Append(const T& value)
    {
        m_entries.push_back(value);
        m_cursor = Count();
    }

    /// Inserts after the position (0: at the front; negative: after the cursor).
    void InsertAfter(int position, const T& value)
    {
        m_cursor = position < 0 ? m_cursor : std::min(position, Count());
        m_entries.insert(m_entries.begin() + m_cursor++, value);
    }

    /// Overwrites the entry at a position within 1..count.
    void Replace(int position, const T& value) { m_entries[position - 1] = value; }

    /// False, and nothing changes, outside 1..count. The cursor moves to the entry before.
    bool Remove(int position)
    {
        if (!Holds(position))
            return false;
        m_entries.erase(m_entries.begin() + (position - 1));
        m_cursor = position - 1;
        return true;
    }

    /// Removes and returns the entry at the position; 0 means the last one.
    T RemoveAt(int position)
    {
        const T value = MoveTo(position == 0 ? Count() : position);
        RemoveCurrent();
        return value;
    }
    void RemoveCurrent() { Remove(m_cursor); }
    T PopFirst() { return RemoveAt(1); }
    T PopLast() { return RemoveAt(0); }

    /// Exchanges two entries; false when the positions are equal or one lies outside 1..count.
    bool Swap(int first, int second)
    {
        if (first == second || !Holds(first) || !Holds(second))
            return false;
        std::swap(m_entries[first - 1], m_entries[second - 1]);
        return true;
    }

    void Clear()
    {
        m_entries.clear();
        m_cursor = 0;
    }

protected:
    T* Current() { return Holds(m_cursor) ? &m_entries[m_cursor - 1] : nullptr; }
    int Cursor() const { return m_cursor; }

private:
    bool Holds(int position) const { return position >= 1 && position <= Count(); }

    std::vector<T> m_entries;
    int m_cursor = 0;
};

/// A list of numbers, mostly those of operations.
using TStack = TList<int>;

/// A pointer with a key. It reads, and compares, as the pointer alone.
template <class T>
struct TKeyed
{
    TKeyed(T* pointer = nullptr, double entryKey = 0) : item(pointer), key(entryKey) {}
    operator T*() const { return item; }
    T* operator->() const { return item; }

    T* item;
    double key;
};

/// A list of pointers with a key each. It does not own what they point to.
template <class T>
class TStackP : public TList<TKeyed<T>>
{
public:
    void Append(T* item, double key = 0) { TList<TKeyed<T>>::Append({item, key}); }
    void AppendOnce(T* item)
    {
        if (!this->Contains(item))
            Append(item);
    }

    /// The pointer at the position, found as by `MoveTo`.
    T* Get(int position) { return this->MoveTo(position); }

    /// The key at the position; 0 means the cursor's.
    double GetKey(int position) const { return this->At(position == 0 ? this->Cursor() : position).key; }

    /// Sets the key of the cursor's entry.
    void SetKey(double key)
    {
        if (TKeyed<T>* entry = this->Current())
            entry->key = key;
    }
};

} // namespace Vq
