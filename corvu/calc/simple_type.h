#pragma once

#include "platform/cstring.h"
#include "platform/ole_variant.h"

namespace CorvuCalc {

enum TElementaryType : int { etVoid, etBool, etInt, etFloat, etString };
enum TTypeModifyer : int { tmValue, tmReference, tmArray };

/// The static type of an expression, a variable or a formal argument.
class TSimpleType
{
public:
    constexpr TSimpleType() = default;
    constexpr TSimpleType(TElementaryType et, TTypeModifyer tm) : m_et(et), m_tm(tm) {}

    /// A code that is none of the language's gives void. An array is an array, referred to or not.
    static TSimpleType FromVT(TVarType type);
    static TSimpleType FromVariant(const COleVariant& value) { return FromVT(value.GetType()); }
    /// The type code of the plain value or array; VT_EMPTY for void.
    TVarType GetValueVT() const;

    bool operator==(const TSimpleType&) const = default;

    TElementaryType GetET() const { return m_et; }
    void SetModifyer(TTypeModifyer tm) { m_tm = tm; }

    bool IsSimple() const { return m_tm == tmValue; }
    bool IsReference() const { return m_tm == tmReference; }
    bool IsArray() const { return m_tm == tmArray; }
    bool IsVoid() const { return m_et == etVoid; }

    // These hold for a value and for a reference.
    bool IsBool() const { return !IsArray() && m_et == etBool; }
    bool IsInt() const { return !IsArray() && m_et == etInt; }
    /// An int or a float: whatever can stand where a float is wanted.
    bool IsFType() const { return !IsArray() && (m_et == etInt || m_et == etFloat); }

    /// Whether a formal argument of this type takes the actual one. A void formal stands for any type.
    bool Accepts(const TSimpleType& actual) const;

    /// The zero of the elementary type; int 0 for void.
    const COleVariant& GetZeroConst() const;
    /// Such as "int", "float&" or "string[]".
    CString ToString() const;

private:
    TElementaryType m_et = etVoid;
    TTypeModifyer m_tm = tmValue;
};

} // namespace CorvuCalc
