#include "corvu/calc/calc_data.h"

#include "corvu/foundation/app/console.h"
#include "corvu/foundation/containers/compare.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/undefined.h"
#include "corvu/res/calc_texts.h"

#include <span>

namespace CorvuCalc {

using Corvu::CompareGL;

const char* TCalcData::FuncToName(TOperation operation) const
{
#define NAMED(name)                                                                                          \
    TNamerElement                                                                                            \
    {                                                                                                        \
        &TCalcData::name, #name                                                                              \
    }
    static constexpr TNamerElement kNames[] = {NAMED(Initialize),
                                               NAMED(Print),
                                               NAMED(Less),
                                               NAMED(NotLess),
                                               NAMED(More),
                                               NAMED(NotMore),
                                               NAMED(Equal),
                                               NAMED(NotEqual),
                                               NAMED(SwEqualI),
                                               NAMED(SwEqualS),
                                               NAMED(NotB),
                                               NAMED(AndB),
                                               NAMED(OrB),
                                               NAMED(XorB),
                                               NAMED(IntB),
                                               NAMED(DoubleB),
                                               NAMED(StringB),
                                               NAMED(AssignB),
                                               NAMED(AssignAndB),
                                               NAMED(AssignOrB),
                                               NAMED(AssignXorB),
                                               NAMED(NegateI),
                                               NAMED(NotI),
                                               NAMED(AndI),
                                               NAMED(OrI),
                                               NAMED(XorI),
                                               NAMED(ShlI),
                                               NAMED(ShrI),
                                               NAMED(AddI),
                                               NAMED(SubtractI),
                                               NAMED(MultiplyI),
                                               NAMED(DivideI),
                                               NAMED(ModuloI),
                                               NAMED(AbsI),
                                               NAMED(MaxI),
                                               NAMED(MinI),
                                               NAMED(IncrementI),
                                               NAMED(DecrementI),
                                               NAMED(StringI),
                                               NAMED(AssignI),
                                               NAMED(AssignAndI),
                                               NAMED(AssignOrI),
                                               NAMED(AssignXorI),
                                               NAMED(AssignShlI),
                                               NAMED(AssignShrI),
                                               NAMED(AssignAddI),
                                               NAMED(AssignSubtractI),
                                               NAMED(AssignMultiplyI),
                                               NAMED(AssignDivideI),
                                               NAMED(AssignModuloI),
                                               NAMED(NegateF),
                                               NAMED(AddF),
                                               NAMED(SubtractF),
                                               NAMED(MultiplyF),
                                               NAMED(DivideF),
                                               NAMED(ModuloF),
                                               NAMED(PowerF),
                                               NAMED(AbsF),
                                               NAMED(MaxF),
                                               NAMED(MinF),
                                               NAMED(IsNanF),
                                               NAMED(SqrtF),
                                               NAMED(ExpF),
                                               NAMED(FloorF),
                                               NAMED(CeilF),
                                               NAMED(RoundF),
                                               NAMED(LogF),
                                               NAMED(IntF),
                                               NAMED(StringF),
                                               NAMED(StringPercentF),
                                               NAMED(AssignF),
                                               NAMED(AssignAddF),
                                               NAMED(AssignSubtractF),
                                               NAMED(AssignMultiplyF),
                                               NAMED(AssignDivideF),
                                               NAMED(AssignModuloF),
                                               NAMED(AssignPowerF),
                                               NAMED(AddS),
                                               NAMED(LengthS),
                                               NAMED(LeftS),
                                               NAMED(RightS),
                                               NAMED(MidS),
                                               NAMED(AssignS),
                                               NAMED(AssignAddS),
                                               NAMED(ExtractS),
                                               NAMED(IntS),
                                               NAMED(DoubleS),
                                               NAMED(InitializeA),
                                               NAMED(SubscriptA),
                                               NAMED(LengthA),
                                               NAMED(MaxAF),
                                               NAMED(MinAF),
                                               NAMED(MaxAI),
                                               NAMED(MinAI),
                                               NAMED(PrintAB),
                                               NAMED(PrintAI),
                                               NAMED(PrintAF),
                                               NAMED(PrintAS),
                                               m_neEnd};
#undef NAMED
    return ProtectedFuncToName(operation, kNames);
}

const char* TCalcData::ProtectedFuncToName(TOperation operation, const TNamerElement* table)
{
    while (table->pfnOper && table->pfnOper != operation)
        ++table;
    return table->strName;
}

void TCalcData::ProtectedPrint(const char* text)
{
    Corvu::StandardOut(text + Corvu::strEol);
}

void TCalcData::TestArrInitArg(const COleVariant*, int) {}

void TCalcData::TestFFF(const COleVariant*, int) {}

void TCalcData::TestAssignArg(const COleVariant*, int) {}

void TCalcData::TestStepArg(const COleVariant& variable)
{
    const COleVariant change[] = {variable, COleVariant(1)};
    TestAssignArg(change, 2);
}

void TCalcData::TestManyArg(const COleVariant*, int) {}

double TCalcData::GetF(const COleVariant& value)
{
    if (GetT(value) == VT_I4)
        return GetI(value);
    return GetT(value) == VT_R8 || value.IsReference() ? value.Get<double>() : 0.0;
}

bool TCalcData::AreArgsCompat(const COleVariant& first, const COleVariant& second)
{
    return GetT(first) == GetT(second) || (IsArgF(first) && IsArgF(second));
}

COleVariant TCalcData::CreateRefToVar(COleVariant& variable)
{
    return GetT(variable) == VT_VARIANT ? variable : variable.MakeVariantReference();
}

COleVariant TCalcData::Initialize(const COleVariant* args, int)
{
    COleVariant& variable = args[0].GetTargetVariant();
    variable = args[1].GetPlainValue();
    return CreateRef(variable);
}

COleVariant TCalcData::Print(const COleVariant* args, int count)
{
    COleString line;
    for (const COleVariant& value : std::span(args, count))
        line.Append(value.ToText().View());
    ProtectedPrint(line.ToNarrow());
    return count;
}

int TCalcData::Compare(const COleVariant* args, int)
{
    const COleVariant& first = args[0];
    const COleVariant& second = args[1];
    if (GetT(first) == VT_R8 || GetT(second) == VT_R8) {
        if (CorvuMath::IsNan(GetF(first)) || CorvuMath::IsNan(GetF(second)))
            CorvuPrivate::ThrowLibMessage(IDS_LIB_COMPARING_NAN);
        return CompareGL(GetF(first), GetF(second));
    }

    switch (GetT(first)) {
    case VT_I4:
        return CompareGL(GetI(first), GetI(second));
    case VT_BSTR:
        return VarBstrCmp(GetS(first), GetS(second));
    case VT_UI1:
        return CompareGL(GetB(first), GetB(second));
    default:
        // Such a reference leads to no value that could be compared.
        if (first.IsReference())
            AfxThrowInvalidArgException();
        return 0;
    }
}

COleVariant TCalcData::Less(const COleVariant* args, int count)
{
    return Compare(args, count) < 0;
}

COleVariant TCalcData::NotLess(const COleVariant* args, int count)
{
    return Compare(args, count) >= 0;
}

COleVariant TCalcData::More(const COleVariant* args, int count)
{
    return Compare(args, count) > 0;
}

COleVariant TCalcData::NotMore(const COleVariant* args, int count)
{
    return Compare(args, count) <= 0;
}

COleVariant TCalcData::Equal(const COleVariant* args, int count)
{
    return Compare(args, count) == 0;
}

COleVariant TCalcData::NotEqual(const COleVariant* args, int count)
{
    return Compare(args, count) != 0;
}

// The label is read first: where it is valid, it is not the stack's reserved slot and something lies below.

COleVariant TCalcData::SwEqualI(const COleVariant* args, int)
{
    const int label = GetI(args[0]);
    return label == GetI(args[-1]);
}

COleVariant TCalcData::SwEqualS(const COleVariant* args, int)
{
    const std::u16string_view label = GetS(args[0]);
    return label == GetS(args[-1]);
}

} // namespace CorvuCalc
