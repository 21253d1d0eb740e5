#pragma once

#include "corvu/calc/calc_data.h"
#include "platform/array.h"
#include "platform/ole_variant.h"

namespace CorvuCalc {

struct TCalcStack;

/// A compiled program: commands for a stack machine. Running does not change it, so threads may share one
/// as long as each has its own TCalcData and TCalcStack.
///
/// The frame of a subroutine is, from the bottom: its n arguments (variables -n-1 to -2), the return mark,
/// its local variables (from 0 on), then the values being worked on.
class TCalculator
{
public:
    enum TTypeCom : int {
        tcClear,     ///< empties the stack
        tcPushConst, ///< pushes the operand
        tcPushVar,   ///< pushes a reference to the variable whose index is the operand
        tcPop,       ///< drops so many values
        tcCall,      ///< replaces so many values by the operation's result
        tcGoto,      ///< jumps by the operand
        tcCondGoto,  ///< jumps by the operand when the top value is true
        tcGosub,     ///< pushes a return mark and jumps to the operand
        tcRet,       ///< replaces the frame, with so many arguments, by the top value and returns
        tcStack,     ///< opens a frame with so many local variables
        tcConvert,   ///< makes the top a plain value of the operand's type code
        tcQuit,      ///< ends the run
    };

    /// The flags of tcPushVar.
    enum : unsigned {
        pvVariant = 1, ///< refer to the whole variable, not to its value
        pvGlobal = 2,
    };
    /// The flags of tcCondGoto.
    enum : unsigned { cgNegate = 1, cgPopOnJump = 2, cgPopOnNoJump = 4 };

    struct TCommand
    {
        COleVariant m_value;
        TTypeCom m_type = tcClear;
        unsigned m_nFlags = 0;
        TVarType m_varType = VT_EMPTY;
        TCalcData::TOperation m_pfnOper = nullptr;
    };

    /// The target of SetLabel that stands for the present end of the program.
    static constexpr int kHere = -1;

    void Clear() { m_arCommands.RemoveAll(); }
    bool IsEmpty() const { return m_arCommands.IsEmpty(); }
    /// The position that the next command will take.
    int GetPos() const { return m_arCommands.GetSize(); }

    /// Whether a run ends with a message as soon as an operation yields a float that is not finite.
    void SetThrowOnNan(bool throwOnNan) { m_bThrowOnNan = throwOnNan; }
    bool GetThrowOnNan() const { return m_bThrowOnNan; }

    // Each appends one command. Targets are positions.
    void AddClear();
    void AddPushConst(const COleVariant& value);
    /// Unless the type code is VT_EMPTY, a variable that holds another type throws CInvalidArgException.
    void AddPushVar(int index, unsigned flags, TVarType type = VT_EMPTY);
    void AddPop(int count);
    void AddCall(TCalcData::TOperation operation, int count);
    void AddGoto(int target);
    void AddCondGoto(int target, unsigned flags);
    void AddGosub(int target);
    void AddRet(int argumentCount);
    void AddStack(int localCount);
    void AddConvert(TVarType type);
    void AddQuit();

    /// Appends another program. Its jumps move with it; its tcGosub commands keep their targets.
    void AddCommands(const TCalculator& other);
    /// Points the jump or tcGosub at that position to the target, or sets the size of a tcStack.
    void SetLabel(int pos, int target);
    bool ContainsCall(TCalcData::TOperation operation) const;

    /// Runs the program, with a cancellation point every few commands. A failure throws and leaves the stack
    /// as it was at the failing command.
    void Calculate(TCalcData& data, TCalcStack& stack) const;
    void Calculate(TCalcData& data) const;
    /// Runs the program on a new stack and returns the value it leaves on top.
    COleVariant CalculateExpression(TCalcData& data) const;

    /// The listing, one command a line. The object, when given, names the operations.
    CString ToString(const TCalcData* names = nullptr) const;

private:
    TCommand& Add(TTypeCom type, COleVariant operand, unsigned flags = 0);

    CArray<TCommand> m_arCommands;
    bool m_bThrowOnNan = false;
};

} // namespace CorvuCalc
