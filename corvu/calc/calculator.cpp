#include "corvu/calc/calculator.h"

#include <algorithm>

namespace CorvuCalc {

TCalculator::TCommand& TCalculator::Add(TTypeCom type, COleVariant operand, unsigned flags)
{
    return m_arCommands[m_arCommands.Add({std::move(operand), type, flags})];
}

void TCalculator::AddClear()
{
    Add(tcClear, 0);
}

void TCalculator::AddPushConst(const COleVariant& value)
{
    Add(tcPushConst, value);
}

void TCalculator::AddPushVar(int index, unsigned flags, TVarType type)
{
    Add(tcPushVar, index, flags).m_varType = type;
}

void TCalculator::AddPop(int count)
{
    Add(tcPop, count);
}

void TCalculator::AddCall(TCalcData::TOperation operation, int count)
{
    if (!operation || count < 0)
        AfxThrowInvalidArgException();
    Add(tcCall, count).m_pfnOper = operation;
}

void TCalculator::AddGoto(int target)
{
    Add(tcGoto, target - GetPos());
}

void TCalculator::AddCondGoto(int target, unsigned flags)
{
    Add(tcCondGoto, target - GetPos(), flags);
}

void TCalculator::AddGosub(int target)
{
    Add(tcGosub, target);
}

void TCalculator::AddRet(int argumentCount)
{
    Add(tcRet, argumentCount);
}

void TCalculator::AddStack(int localCount)
{
    Add(tcStack, localCount);
}

void TCalculator::AddConvert(TVarType type)
{
    Add(tcConvert, static_cast<std::int16_t>(type));
}

void TCalculator::AddQuit()
{
    Add(tcQuit, 0);
}

void TCalculator::AddCommands(const TCalculator& other)
{
    if (&other == this)
        AfxThrowInvalidArgException();
    m_arCommands.Append(other.m_arCommands);
}

void TCalculator::SetLabel(int pos, int target)
{
    TCommand& command = m_arCommands[pos];
    if (target < 0)
        target = GetPos();
    if (command.m_type == tcGoto || command.m_type == tcCondGoto)
        command.m_value = target - pos;
    else if (command.m_type == tcGosub || command.m_type == tcStack)
        command.m_value = target;
}

bool TCalculator::ContainsCall(TCalcData::TOperation operation) const
{
    return std::ranges::any_of(m_arCommands, [operation](const TCommand& command) {
        return command.m_type == tcCall && command.m_pfnOper == operation;
    });
}

} // namespace CorvuCalc
