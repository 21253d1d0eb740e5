#pragma once

#include "mirel/model/name_rules.h"

#include "corvu/foundation/containers/keyed_array.h"

#include <memory>
#include <utility>

/// A list of named objects, searched by name without regard to case (`FindKey`). Only the `Destroy...`
/// calls delete elements; destroying the list does not.
template <class T>
class TIDArray : public Corvu::CKeyedStrArray<T>
{
public:
    /// Appends the object, or puts it in the place of the element of its name. Hands that element back,
    /// so that it may outlive whatever still shows it; null when there was none, or it was the object.
    std::unique_ptr<T> AddOrReplace(T* object)
    {
        const int index = this->Quarry(object->m_name, nullptr);
        if (index < 0) {
            this->Add(object);
            return nullptr;
        }
        T* replaced = std::exchange((*this)[index], object);
        return std::unique_ptr<T>(replaced != object ? replaced : nullptr);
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
