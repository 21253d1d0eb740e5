#pragma once

#include "corvu/foundation/containers/keyed_array.h"

namespace Corvu {

/// A keyed array in ascending order, null entries first, searched by bisection.
/// An element's key must not change while it is in the array.
template <class KEY, class ARG_KEY, class T>
class CSortedArray : public CKeyedArray<KEY, ARG_KEY, T>
{
public:
    /// Returns the index at which the element now stands.
    int InsertSorted(T* element)
    {
        bool found = false;
        const int index = element ? Bisect(element->GetGLKey(), found) : 0;
        this->InsertAt(index, element);
        return index;
    }

    int FindExact(const T* element) const override
    {
        if (!element)
            return !this->IsEmpty() && !this->GetAt(0) ? 0 : -1;
        return FindAmongEqual(element->GetGLKey(), [element](const T* other) { return other == element; });
    }

protected:
    int ProtectedFindKeyIndex(ARG_KEY key, const T* exclude) const override
    {
        return FindAmongEqual(key, [exclude](const T* other) { return other != exclude; });
    }

private:
    int Bisect(ARG_KEY key, bool& found) const
    {
        return BinarySearch(key, this->GetData(), this->GetSize(), this->CompareWithElement, found);
    }

    /// Walks the run of elements with the key, forward from where bisection lands and then backward.
    template <class TAccept>
    int FindAmongEqual(ARG_KEY key, TAccept accept) const
    {
        bool found = false;
        const int start = Bisect(key, found);
        if (!found)
            return -1;

        const auto inRun = [&](int index) {
            return index >= 0 && index < this->GetSize() &&
                   this->CompareWithElement(key, this->GetAt(index)) == 0;
        };
        for (int index = start; inRun(index); ++index)
            if (accept(this->GetAt(index)))
                return index;
        for (int index = start - 1; inRun(index); --index)
            if (accept(this->GetAt(index)))
                return index;
        return -1;
    }
};

template <class T>
class CSortedUintArray : public CSortedArray<unsigned, unsigned, T>
{};

template <class T>
class CSortedIntArray : public CSortedArray<int, int, T>
{};

} // namespace Corvu
