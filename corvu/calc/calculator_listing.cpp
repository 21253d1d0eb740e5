// Writes a program as text.

#include "corvu/calc/calculator.h"

#include "corvu/calc/simple_type.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/quoting.h"
#include "corvu/res/calc_texts.h"

namespace CorvuCalc {

using Corvu::IntToStr;
using CorvuPrivate::AfxLibString;

namespace {

CString ConstantText(const COleVariant& value)
{
    const CString text = value.ToText().ToNarrow();
    switch (value.GetValueType()) {
    case VT_I4:
        return text + 'I';
    case VT_UI1:
        return text + 'B';
    case VT_BSTR:
        return Corvu::QuoteString(text);
    default:
        return text;
    }
}

CString CommandText(const TCalculator::TCommand& command, int position, const TCalcData& names)
{
    const auto operand = [&](int offset = 0) { return IntToStr(command.m_value.Get<int>() + offset); };
    const auto has = [&](unsigned flag) { return (command.m_nFlags & flag) != 0; };
    const auto remark = [&](unsigned flag, unsigned id) { return has(flag) ? AfxLibString(id) : CString(); };

    switch (command.m_type) {
    case TCalculator::tcClear:
        return AfxLibString(IDS_LIB_LIST_CLEAR);
    case TCalculator::tcPushConst:
        return AfxLibString(IDS_LIB_LIST_PUSH, ConstantText(command.m_value));
    case TCalculator::tcPushVar: {
        const CString variable = (has(TCalculator::pvGlobal) ? "G[" : "L[") + operand() + ']';
        return AfxLibString(IDS_LIB_LIST_PUSH,
                            variable + remark(TCalculator::pvVariant, IDS_LIB_LIST_VARIANT));
    }
    case TCalculator::tcPop:
        return AfxLibString(IDS_LIB_LIST_POP, operand());
    case TCalculator::tcCall: {
        const CString name = names.FuncToName(command.m_pfnOper);
        return AfxLibString(IDS_LIB_LIST_CALL,
                            name.IsEmpty() ? AfxLibString(IDS_LIB_LIST_UNKNOWN_FUNCTION) : name, operand());
    }
    case TCalculator::tcGoto:
        return AfxLibString(IDS_LIB_LIST_JUMP, operand(position));
    case TCalculator::tcCondGoto:
        return AfxLibString(IDS_LIB_LIST_JUMP_IF, operand(position), has(TCalculator::cgNegate) ? "0" : "1") +
               remark(TCalculator::cgPopOnJump, IDS_LIB_LIST_POP_ON_JUMP) +
               remark(TCalculator::cgPopOnNoJump, IDS_LIB_LIST_POP_ON_NO_JUMP);
    case TCalculator::tcGosub:
        return AfxLibString(IDS_LIB_LIST_GOSUB, operand());
    case TCalculator::tcRet:
        return AfxLibString(IDS_LIB_LIST_RETURN, operand());
    case TCalculator::tcStack:
        return AfxLibString(IDS_LIB_LIST_STACK_FRAME, operand());
    case TCalculator::tcConvert:
        return AfxLibString(IDS_LIB_LIST_CONVERT,
                            TSimpleType::FromVT(command.m_value.Get<std::int16_t>()).ToString());
    case TCalculator::tcQuit:
        return AfxLibString(IDS_LIB_LIST_QUIT);
    }
    return {};
}

} // namespace

CString TCalculator::ToString(const TCalcData* names) const
{
    const TCalcData builtInNames;
    const int width = IntToStr(GetPos() - 1).GetLength();

    CString listing;
    for (int position = 0; position < GetPos(); ++position) {
        const CString number = IntToStr(position);
        listing += CString(' ', width - number.GetLength()) + number + ' ';
        listing +=
            CommandText(m_arCommands[position], position, names ? *names : builtInNames) + Corvu::strEol;
    }
    return listing;
}

} // namespace CorvuCalc
