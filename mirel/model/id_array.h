#pragma once

#include "mirel/model/name_rules.h"

#include "corvu/foundation/containers/keyed_array.h"

/// A list of named objects, searched by name without regard to case (`FindKey`). Only the `Destroy...`
/// calls delete elements; destroying the list does not.
template <class T>
class TIDArray : public Corvu::CKeyedStrArray<T>
{
public:
    /// Appends the object, or puts it in the place of the element of its name, which is destroyed.
    /// Returns its index.
    int AddOrReplace(T* object)
    {
        const int index = this->Quarry(object->m_name, nullptr);
        if (index < 0)
            return this->Add(object);
        if ((*this)[index] != object)
            delete (*this)[index];
        (*this)[index] = object;
        return index;
    }

    /// Steps the name on until no element bears it.
    void MakeUniqueName(CString& name) const
    {
        while (this->FindKey(name))
            NextUniqueName(name);
    }

    /// The element whose index is the number that ends the name, as in "Wkc003" or "3"; null if none.
    T* FindByTrailingNumber(const char* name)
    {
        const int index = TrailingNumber(name);
        return index >= 0 && index < this->GetSize() ? (*this)[index] : nullptr;
    }
};
