#include "corvu/calc/simple_type.h"

namespace CorvuCalc {

namespace {

TElementaryType ElementaryTypeOf(TVarType baseType)
{
    switch (baseType) {
    case VT_UI1:
        return etBool;
    case VT_I4:
        return etInt;
    case VT_R8:
        return etFloat;
    case VT_BSTR:
        return etString;
    default:
        return etVoid;
    }
}

} // namespace

TSimpleType TSimpleType::FromVT(TVarType type)
{
    const TTypeModifyer tm = type & VT_ARRAY ? tmArray : type & VT_BYREF ? tmReference : tmValue;
    return {ElementaryTypeOf(type & ~(VT_ARRAY | VT_BYREF)), tm};
}

TVarType TSimpleType::GetValueVT() const
{
    return IsVoid() ? VT_EMPTY : GetZeroConst().GetType() | (IsArray() ? VT_ARRAY : 0);
}

bool TSimpleType::Accepts(const TSimpleType& actual) const
{
    if (actual.IsVoid())
        return false;
    if (m_et != actual.m_et && !IsVoid())
        return m_et == etFloat && IsSimple() && actual.IsFType();
    return m_tm == actual.m_tm || (IsSimple() && actual.IsReference());
}

const COleVariant& TSimpleType::GetZeroConst() const
{
    static const COleVariant zeros[] = {0, false, 0, 0.0, ""};
    return zeros[m_et];
}

CString TSimpleType::ToString() const
{
    static constexpr const char* kNames[] = {"void", "bool", "int", "float", "string"};
    static constexpr const char* kSuffixes[] = {"", "&", "[]"};
    return CString(kNames[m_et]) + kSuffixes[m_tm];
}

} // namespace CorvuCalc
