#include "corvu/calc/func_prototype.h"

#include <algorithm>

namespace CorvuCalc {

TFuncPrototype::TFuncPrototype(TSimpleType result, const char* letters, bool variadic)
    : m_stpReturn(result), m_bVariadic(variadic)
{
    constexpr std::string_view kTypeLetters = "vbifs";
    for (const char letter : CString(letters)) {
        const std::size_t et = kTypeLetters.find(Ascii::ToLower(letter));
        if (et == std::string_view::npos)
            AfxThrowInvalidArgException();
        AddArg({static_cast<TElementaryType>(et), Ascii::IsUpper(letter) ? tmReference : tmValue});
    }
}

TFuncPrototype::TFuncPrototype(TSimpleType result, TSimpleType argument, bool variadic)
    : m_stpReturn(result), m_arArgs{argument}, m_bVariadic(variadic)
{}

TFuncPrototype::TFuncPrototype(TSimpleType result, TSimpleType first, TSimpleType second, bool variadic)
    : m_stpReturn(result), m_arArgs{first, second}, m_bVariadic(variadic)
{}

bool TFuncPrototype::Accepts(const TFuncPrototype& call) const
{
    const int formals = GetArgCount();
    const int actuals = call.GetArgCount();
    if (actuals < formals || (actuals > formals && !m_bVariadic))
        return false;
    if (IsNoArg())
        return true;

    for (int i = 0; i < actuals; ++i) {
        if (!GetArg(std::min(i, formals - 1)).Accepts(call.GetArg(i)))
            return false;
    }
    return true;
}

CString TFuncPrototype::ArgToString() const
{
    CString list;
    for (const TSimpleType& type : m_arArgs) {
        if (!list.IsEmpty())
            list += ',';
        list += type.ToString();
    }
    return '(' + list + ')';
}

} // namespace CorvuCalc
