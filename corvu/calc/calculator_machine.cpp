// Runs a program.

#include "corvu/calc/calculator.h"

#include "corvu/calc/calc_stack.h"
#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/res/calc_texts.h"

#include <algorithm>
#include <climits>

namespace CorvuCalc {

namespace {

using TCommand = TCalculator::TCommand;

constexpr unsigned kCommandsPerBreakCheck = 32;

bool IsTrue(const COleVariant& value)
{
    switch (value.GetValueType()) {
    case VT_UI1:
        return TCalcData::GetB(value) != 0;
    case VT_BSTR:
        return !TCalcData::GetS(value).empty();
    default:
        return TCalcData::GetF(value) != 0;
    }
}

bool IsNanValue(const COleVariant& value)
{
    return value.GetValueType() == VT_R8 && CorvuMath::IsNan(value.Get<double>());
}

/// Where a subroutine goes back to. It lies on the stack as one 64-bit value.
struct TReturnMark
{
    static constexpr int kHalf = 32;

    static TReturnMark Unpack(std::int64_t bits)
    {
        return {static_cast<int>(bits), static_cast<int>(bits >> kHalf)};
    }
    std::int64_t Pack() const { return std::int64_t{frameBase} << kHalf | position; }

    int position;
    int frameBase;
};

/// One run of a program.
class TMachine
{
public:
    TMachine(TCalcData& data, TCalcStack& stack, bool throwOnNan)
        : m_data(data), m_stack(stack), m_values(stack.m_arStack), m_throwOnNan(throwOnNan)
    {}

    void Run(const CArray<TCommand>& commands)
    {
        for (unsigned executed = 1; m_position < commands.GetSize(); ++executed) {
            if (executed % kCommandsPerBreakCheck == 0)
                CorvuThread::CThread::Break();
            m_position = Execute(commands[m_position]);
        }
    }

private:
    /// Returns the position of the next command.
    int Execute(const TCommand& command)
    {
        const COleVariant& operand = command.m_value;
        switch (command.m_type) {
        case TCalculator::tcClear:
            m_stack.ClearStack();
            break;
        case TCalculator::tcPushConst:
            m_values.Add(operand);
            break;
        case TCalculator::tcPushVar:
            PushVariable(operand.Get<int>(), command.m_nFlags, command.m_varType);
            break;
        case TCalculator::tcPop:
            Require(m_stack.GetHeight() >= operand.Get<int>(), IDS_LIB_STACK_SHORT_FOR_POP);
            m_stack.Pop(operand.Get<int>());
            break;
        case TCalculator::tcCall:
            Call(command.m_pfnOper, operand.Get<int>());
            break;
        case TCalculator::tcGoto:
            return m_position + operand.Get<int>();
        case TCalculator::tcCondGoto:
            return m_position + (TestCondition(command.m_nFlags) ? operand.Get<int>() : 1);
        case TCalculator::tcGosub:
            m_values.Add(TReturnMark{m_position + 1, m_frameBase}.Pack());
            return operand.Get<int>();
        case TCalculator::tcRet:
            return Return(operand.Get<int>());
        case TCalculator::tcStack:
            m_frameBase = m_stack.GetHeight();
            m_values.SetSize(m_frameBase + std::clamp(operand.Get<int>(), 0, m_values.kMaxSize));
            break;
        case TCalculator::tcConvert:
            Require(!m_stack.IsEmpty(), IDS_LIB_STACK_EMPTY_ON_CONVERT);
            m_stack.GetTop().ChangeType(operand.Get<std::int16_t>());
            break;
        case TCalculator::tcQuit:
            return INT_MAX;
        }
        return m_position + 1;
    }

    void PushVariable(int index, unsigned flags, TVarType type)
    {
        const bool global = flags & TCalculator::pvGlobal;
        if (global)
            m_stack.ExtendVar(index);
        COleVariant& variable = global ? m_stack.m_arGlobals[index] : m_values[m_frameBase + index];
        // Where a definition was jumped over, the slot is empty or holds what another block left.
        if (type != VT_EMPTY && variable.GetValueType() != type)
            AfxThrowInvalidArgException();
        m_values.Add(flags & TCalculator::pvVariant ? TCalcData::CreateRefToVar(variable)
                                                    : TCalcData::CreateRef(variable));
    }

    void Call(TCalcData::TOperation operation, int count)
    {
        const int first = m_stack.GetHeight() - count;
        Require(first >= 0, IDS_LIB_STACK_LACKS_ARGUMENTS);
        COleVariant result = (m_data.*operation)(m_values.GetData() + first, count);
        Require(!m_throwOnNan || !IsNanValue(result), IDS_LIB_OPERATION_YIELDED_NAN);
        ReplaceFrom(first, std::move(result));
    }

    bool TestCondition(unsigned flags)
    {
        Require(!m_stack.IsEmpty(), IDS_LIB_STACK_EMPTY_ON_GOTO);
        const bool jump = IsTrue(m_stack.GetTop()) != static_cast<bool>(flags & TCalculator::cgNegate);
        if (flags & (jump ? TCalculator::cgPopOnJump : TCalculator::cgPopOnNoJump))
            m_stack.Pop(1);
        return jump;
    }

    int Return(int argumentCount)
    {
        const int markSlot = m_frameBase - 1;
        Require(markSlot >= argumentCount, IDS_LIB_STACK_SHORT_FOR_RETURN);
        Require(markSlot < m_stack.GetHeight() && m_values[markSlot].GetType() == VT_I8,
                IDS_LIB_NO_RETURN_MARK);
        const TReturnMark mark = TReturnMark::Unpack(m_values[markSlot].Get<std::int64_t>());

        // The result may refer to a variable of the frame, so it is read while the frame still stands.
        ReplaceFrom(markSlot - argumentCount, m_stack.GetTop().GetPlainValue());
        m_frameBase = mark.frameBase;
        return mark.position;
    }

    /// Puts the value in the place of everything from that slot up.
    void ReplaceFrom(int slot, COleVariant&& value)
    {
        m_values.SetSize(slot);
        m_values.Add(std::move(value));
    }

    void Require(bool condition, unsigned messageId) const
    {
        if (!condition) [[unlikely]]
            Fail(messageId);
    }

    [[noreturn]] void Fail(unsigned messageId) const
    {
        CorvuPrivate::ThrowLibMessage(messageId, Corvu::IntToStr(m_position));
    }

    TCalcData& m_data;
    TCalcStack& m_stack;
    Corvu::COleVariantArray& m_values;
    const bool m_throwOnNan;
    int m_position = 0;
    int m_frameBase = 1;
};

} // namespace

void TCalculator::Calculate(TCalcData& data, TCalcStack& stack) const
{
    CorvuPrivate::WithMemoryMessage([&] { TMachine(data, stack, m_bThrowOnNan).Run(m_arCommands); });
}

void TCalculator::Calculate(TCalcData& data) const
{
    TCalcStack stack;
    Calculate(data, stack);
}

COleVariant TCalculator::CalculateExpression(TCalcData& data) const
{
    TCalcStack stack;
    Calculate(data, stack);
    if (stack.IsEmpty())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_STACK_EMPTY_ON_RETURN);
    return stack.GetTop().GetPlainValue();
}

} // namespace CorvuCalc
