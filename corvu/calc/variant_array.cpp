#include "corvu/calc/variant_array.h"

#include "corvu/calc/range_errors.h"

namespace Corvu {

COleVariantArray& COleVariantArray::operator=(const COleVariantArray& other)
{
    SetSize(other.GetSize());
    for (int i = 0; i < GetSize(); ++i)
        m_items[i] = other.m_items[i];
    return *this;
}

void COleVariantArray::SetSize(int size)
{
    if (size < 0)
        AfxThrowInvalidArgException();
    if (size > GetSize())
        MakeRoomFor(size);
    m_items.resize(size);
}

void COleVariantArray::MakeRoomFor(int size)
{
    if (size > kMaxSize)
        CorvuPrivate::ThrowOutOfMemory();
    m_items.reserve(kMaxSize);
}

} // namespace Corvu
