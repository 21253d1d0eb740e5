#pragma once

#include "corvu/calc/simple_type.h"
#include "platform/array.h"

namespace CorvuCalc {

/// The signature of an operation or a function, or the argument types of one call.
/// The last formal of a variadic prototype may repeat.
class TFuncPrototype
{
public:
    TFuncPrototype() = default;
    /// One letter of "vbifs" for each formal; a capital makes it a reference. Any other character throws
    /// CInvalidArgException.
    TFuncPrototype(TSimpleType result, const char* letters, bool variadic = false);
    TFuncPrototype(TSimpleType result, TSimpleType argument, bool variadic = false);
    TFuncPrototype(TSimpleType result, TSimpleType first, TSimpleType second, bool variadic = false);

    TSimpleType GetReturnType() const { return m_stpReturn; }
    int GetArgCount() const { return m_arArgs.GetSize(); }
    bool IsNoArg() const { return m_arArgs.IsEmpty(); }
    TSimpleType GetArg(int index) const { return m_arArgs[index]; }
    void AddArg(TSimpleType type) { m_arArgs.Add(type); }

    /// Whether the call's arguments fit; the result types play no part.
    bool Accepts(const TFuncPrototype& call) const;
    /// Such as "(int,float&)".
    CString ArgToString() const;

private:
    TSimpleType m_stpReturn;
    CArray<TSimpleType> m_arArgs;
    bool m_bVariadic = false;
};

} // namespace CorvuCalc
