#pragma once

#include "platform/cstring.h"
#include "platform/ole_variant.h"

#include <cstdint>
#include <string_view>

namespace CorvuCalc {

/// What a program runs against: the library of operations, and the place where printed text goes.
/// A derived class adds operations of its own (see AsOperation) and whatever data they need.
///
/// An operation gets the count topmost values of the stack, deepest first. Each is a value or a typed
/// reference; one of the wrong type throws CInvalidArgException. The last letter of a name tells the type
/// it works on (Bool, Int, Float, String), an A before it an array. An Assign operation changes the
/// variable that its first operand refers to and returns that reference.
class TCalcData
{
public:
    using TOperationMember = COleVariant(const COleVariant* args, int count);
    using TOperation = TOperationMember TCalcData::*;

    /// An entry of a table that names operations. The table ends with m_neEnd.
    struct TNamerElement
    {
        TOperation pfnOper;
        const char* strName;
    };
    static constexpr TNamerElement m_neEnd{nullptr, ""};

    virtual ~TCalcData() = default;

    /// An operation of a derived class. A program that calls it must run against an object of that class.
    template <class Derived>
    static constexpr TOperation AsOperation(TOperationMember Derived::*operation)
    {
        return static_cast<TOperation>(operation);
    }

    /// The name that listings show; empty for an unknown operation.
    virtual const char* FuncToName(TOperation operation) const;

    // The readers of operands.
    static TVarType GetT(const COleVariant& value) { return value.GetValueType(); }
    static std::uint8_t GetB(const COleVariant& value) { return value.Get<std::uint8_t>(); }
    static int GetI(const COleVariant& value) { return value.Get<int>(); }
    /// Takes an int too. A plain value of any other type counts as 0.
    static double GetF(const COleVariant& value);
    /// Valid until the string changes.
    static std::u16string_view GetS(const COleVariant& value) { return value.Get<COleString>().View(); }

    static bool IsArgF(const COleVariant& value) { return GetT(value) == VT_I4 || GetT(value) == VT_R8; }
    /// Whether the two are of one type or both numbers.
    static bool AreArgsCompat(const COleVariant& first, const COleVariant& second);
    static const char* B2S(bool value) { return value ? "true" : "false"; }

    /// A typed reference to the variable's value.
    static COleVariant CreateRef(COleVariant& variable) { return variable.MakeReference(); }
    /// A reference to the whole variable, for an operation that sets its type.
    static COleVariant CreateRefToVar(COleVariant& variable);

    /// (whole variable, value): the variable takes the value and its type.
    TOperationMember Initialize;
    /// Prints the operands as one line and returns their number.
    TOperationMember Print;
    TOperationMember Less, NotLess, More, NotMore, Equal, NotEqual;
    /// Compare a case label with the switch value, which lies below the operand on the stack.
    TOperationMember SwEqualI, SwEqualS;

    TOperationMember NotB, AndB, OrB, XorB, IntB, DoubleB, StringB;
    TOperationMember AssignB, AssignAndB, AssignOrB, AssignXorB;

    // Ints wrap around, shift counts are taken modulo 32, and a remainder has the dividend's sign.
    TOperationMember NegateI, NotI, AndI, OrI, XorI, ShlI, ShrI;
    TOperationMember AddI, SubtractI, MultiplyI, DivideI, ModuloI, AbsI, MaxI, MinI;
    /// Return the value before the change.
    TOperationMember IncrementI, DecrementI;
    /// (value, optional format): the format is printf's, with exactly one conversion, for an int.
    TOperationMember StringI;
    TOperationMember AssignI, AssignAndI, AssignOrI, AssignXorI, AssignShlI, AssignShrI;
    TOperationMember AssignAddI, AssignSubtractI, AssignMultiplyI, AssignDivideI, AssignModuloI;

    // A float remainder has the divisor's sign, and halves round up.
    TOperationMember NegateF, AddF, SubtractF, MultiplyF, DivideF, ModuloF, PowerF;
    TOperationMember AbsF, MaxF, MinF, IsNanF, SqrtF, ExpF;
    /// (value, optional decimal place)
    TOperationMember FloorF, CeilF, RoundF;
    /// (value, optional base)
    TOperationMember LogF;
    TOperationMember IntF, StringF, StringPercentF;
    TOperationMember AssignF, AssignAddF, AssignSubtractF, AssignMultiplyF, AssignDivideF;
    TOperationMember AssignModuloF, AssignPowerF;

    // Positions and counts are cut to the string.
    TOperationMember AddS, LengthS, LeftS, RightS, MidS, AssignS, AssignAddS;
    /// (variable, separator): returns the text before the separator and leaves the rest in the variable.
    TOperationMember ExtractS;
    /// A text that is no number gives -1 and NaN.
    TOperationMember IntS, DoubleS;

    /// (whole variable, dimension, values...): the first value fixes the element type.
    TOperationMember InitializeA;
    TOperationMember SubscriptA, LengthA, MaxAF, MinAF, MaxAI, MinAI;
    /// Print the elements as one line and return their number.
    TOperationMember PrintAB, PrintAI, PrintAF, PrintAS;

protected:
    /// Gets each printed line, without a line end. The default writes it to the standard output.
    virtual void ProtectedPrint(const char* text);

    /// The operation's name in the table; empty when it is not there.
    static const char* ProtectedFuncToName(TOperation operation, const TNamerElement* table);

    /// Negative, 0 or positive as the first of two operands is below, equal to or above the second.
    static int Compare(const COleVariant* args, int count);

    // Checks of a derived class, which get an operation's operands before it reads or changes any; one that
    // throws ends the operation with nothing changed. The library's own do nothing, as every operation checks
    // the types of what it reads.

    /// Gets the operands of InitializeA.
    virtual void TestArrInitArg(const COleVariant* args, int count);
    /// Gets the two operands of SubtractF, DivideF, ModuloF and PowerF.
    virtual void TestFFF(const COleVariant* args, int count);
    /// Gets the variable's reference and the value of every operation that changes a variable: the Assign
    /// operations, ExtractS (with the separator), and IncrementI and DecrementI (with the int 1, as ++x and
    /// --x give it to AssignAddI and AssignSubtractI). Initialize defines a variable and does not call it.
    virtual void TestAssignArg(const COleVariant* args, int count);
    /// Gets the operands of the operations that take any number of them: AndB, OrB, XorB, AndI, OrI, XorI,
    /// AddI, MultiplyI, AddF, MultiplyF, AddS, and MaxI, MinI, MaxF, MinF.
    virtual void TestManyArg(const COleVariant* args, int count);

private:
    static constexpr int kPrintedDecimals = 6;

    /// Checks a step of 1 of the variable as an assignment.
    void TestStepArg(const COleVariant& variable);

    template <class T, class Format>
    int PrintArray(const COleVariant& array, std::u16string_view separator, Format format);
};

} // namespace CorvuCalc
