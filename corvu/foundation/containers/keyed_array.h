#pragma once

#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/containers/smart_array.h"

namespace Corvu {

/// An array whose elements are found by the key that their GetGLKey() returns, compared by CompareGL.
/// The searches can pass over one element, to ask whether any other bears a key.
template <class KEY, class ARG_KEY, class T>
class CKeyedArray : public CSmartArray<T>
{
public:
    /// An element with the key, or null.
    T* FindKey(ARG_KEY key, const T* exclude = nullptr)
    {
        const int index = ProtectedFindKeyIndex(key, exclude);
        return index < 0 ? nullptr : this->GetAt(index);
    }

    const T* FindKey(ARG_KEY key, const T* exclude = nullptr) const
    {
        const int index = ProtectedFindKeyIndex(key, exclude);
        return index < 0 ? nullptr : this->GetAt(index);
    }

    /// The linear search: the index of the first element with the key, or -1.
    int Quarry(ARG_KEY key, const T* exclude = nullptr) const
    {
        for (int index = 0; index < this->GetSize(); ++index) {
            const T* element = this->GetAt(index);
            if (element != exclude && CompareWithElement(key, element) == 0)
                return index;
        }
        return -1;
    }

    /// Null entries come first.
    void SortByKey() { this->SortByElement(compareKeys); }

    static int compareKeys(const T* first, const T* second)
    {
        if (!first)
            return second ? -1 : 0;
        return CompareWithElement(first->GetGLKey(), second);
    }

protected:
    /// The search behind FindKey.
    virtual int ProtectedFindKeyIndex(ARG_KEY key, const T* exclude) const { return Quarry(key, exclude); }

    /// A null element is below every key.
    static int CompareWithElement(ARG_KEY key, const T* element)
    {
        return element ? CompareGL(key, static_cast<ARG_KEY>(element->GetGLKey())) : 1;
    }
};

/// Elements keyed by a name, compared without regard to case.
template <class T>
class CKeyedStrArray : public CKeyedArray<CString, const char*, T>
{};

} // namespace Corvu
