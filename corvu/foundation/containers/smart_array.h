#pragma once

#include "corvu/foundation/containers/merge_sort.h"
#include "platform/array.h"

namespace Corvu {

/// An array of pointers, some of which may be null, to objects that its holder owns.
/// Only the Destroy operations delete elements; the destructor never does, and a copy shares them.
template <class T>
class CSmartArray : public CArray<T*>
{
    using TBase = CArray<T*>;

public:
    CSmartArray() = default;
    CSmartArray(const CSmartArray&) = default;
    CSmartArray(CSmartArray&&) = default;
    CSmartArray& operator=(const CSmartArray&) = default;
    CSmartArray& operator=(CSmartArray&&) = default;
    virtual ~CSmartArray() = default;

    const T* GetAt(int index) const { return TBase::GetAt(index); }
    T*& GetAt(int index) { return TBase::GetAt(index); }
    const T* operator[](int index) const { return GetAt(index); }
    T*& operator[](int index) { return GetAt(index); }

    /// Deletes the elements, from the last to the first, and empties the array.
    void DestroyAll() { DestroyAt(0, this->GetSize()); }

    /// Deletes and removes count entries. A range outside the array throws before anything is deleted.
    void DestroyAt(int index, int count = 1)
    {
        if (count < 1)
            return;
        this->CheckRange(index, count);
        for (int position = index + count - 1; position >= index; --position)
            delete std::exchange(GetAt(position), nullptr);
        this->RemoveAt(index, count);
    }

    /// Deletes the element, also when it is not in the array.
    void DestroyExact(T* element)
    {
        RemoveExact(element);
        delete element;
    }

    /// Takes the element out without deleting it; nothing happens when it is absent.
    void RemoveExact(const T* element)
    {
        if (const int index = FindExact(element); index >= 0)
            this->RemoveAt(index);
    }

    /// The index of that very pointer, or -1.
    virtual int FindExact(const T* element) const
    {
        const auto place = std::find(this->begin(), this->end(), element);
        return place == this->end() ? -1 : static_cast<int>(place - this->begin());
    }

    /// Sorts by a three-way comparison of two element pointers. Equal elements keep their order.
    template <class TCompare>
    void SortByElement(TCompare compare)
    {
        MergeSort(this->GetData(), this->GetSize(), compare);
    }
};

} // namespace Corvu
