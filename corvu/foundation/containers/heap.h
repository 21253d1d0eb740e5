#pragma once

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/containers/smart_array.h"

namespace Corvu {

/// A binary heap of pointers with the smallest key at index 0. It deletes elements only when told to.
///
/// The children of index i are 2i and 2i + 1, so the top has the single child 1. This layout and the tie
/// rules decide which of several equal elements comes first, and solvers' results depend on that.
template <class KEY, class ARG_KEY, class T>
class CHeap
{
public:
    virtual ~CHeap() = default;

    int GetSize() const { return m_elements.GetSize(); }
    bool IsEmpty() const { return m_elements.IsEmpty(); }
    T* GetAt(int index) const { return m_elements.CArray<T*>::GetAt(index); }
    /// The element with the smallest key; null when the heap is empty.
    T* GetTop() const { return IsEmpty() ? nullptr : GetAt(0); }

    void Push(T* element) { MoveUp(m_elements.Add(element)); }

    /// Takes out the top; null when the heap is empty.
    T* Pop() { return IsEmpty() ? nullptr : RemoveAt(0); }

    /// Takes the element out and returns it.
    T* RemoveAt(int index)
    {
        T* removed = GetAt(index);
        const int last = GetSize() - 1;
        m_elements[index] = m_elements[last];
        m_elements.RemoveAt(last);
        if (index < last)
            Update(index);
        return removed;
    }

    void DestroyAt(int index) { delete RemoveAt(index); }
    void RemoveAll() { m_elements.RemoveAll(); }
    void DestroyAll() { m_elements.DestroyAll(); }

    /// Restores the order after the key of the element at the index has changed.
    void Update(int index)
    {
        if (index > 0 && Compare(GetAt(index), GetAt(index / 2)) < 0)
            MoveUp(index);
        else
            MoveDown(index);
    }

protected:
    /// Orders two elements by the keys that their GetGLKey() returns.
    virtual int Compare(const T* first, const T* second) const
    {
        return CompareGL(static_cast<ARG_KEY>(first->GetGLKey()), static_cast<ARG_KEY>(second->GetGLKey()));
    }

    /// Called whenever an element is placed, for heaps whose elements remember their index.
    virtual void OnPlace(T* /*element*/, int /*index*/) {}

private:
    void Place(T* element, int index)
    {
        m_elements[index] = element;
        OnPlace(element, index);
    }

    void MoveUp(int index)
    {
        T* element = GetAt(index);
        for (; index > 0 && Compare(GetAt(index / 2), element) > 0; index /= 2)
            Place(GetAt(index / 2), index);
        Place(element, index);
    }

    void MoveDown(int index)
    {
        T* element = GetAt(index);
        for (int child; (child = SmallerChild(index)) > 0 && Compare(element, GetAt(child)) > 0;
             index = child)
            Place(GetAt(child), index);
        Place(element, index);
    }

    /// The later of two equal children; -1 for a leaf.
    int SmallerChild(int index) const
    {
        if (index > (GetSize() - 1) / 2 || GetSize() < 2)
            return -1;
        if (index == 0)
            return 1;
        const int left = 2 * index;
        const int right = left + 1;
        return right < GetSize() && Compare(GetAt(left), GetAt(right)) >= 0 ? right : left;
    }

    CSmartArray<T> m_elements;
};

template <class T>
class CIntHeap : public CHeap<int, int, T>
{};

template <class T>
class CDblHeap : public CHeap<double, double, T>
{};

} // namespace Corvu
