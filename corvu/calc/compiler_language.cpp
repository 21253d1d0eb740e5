// The built-in operators, functions and constants. Of the overloads of one entry the last is tried first,
// so an int overload must follow the float one, which would take ints too.

#include "corvu/calc/compiler.h"

#include "corvu/calc/lexems.h"

#include <numbers>

namespace CorvuCalc {

namespace {

using TOps = TCalcData;

enum TPriority {
    kPostfix = 1,
    kPrefix,
    kProduct,
    kSum,
    kShift,
    kOrder,
    kEquality,
    kBitAnd,
    kBitXor,
    kBitOr,
    kLogicalAnd,
    kLogicalOr,
    kConditional,
    kAssignment,
    kComma,
};

constexpr bool kRepeated = true;

} // namespace

/// A row of the lists below. The formals are an array, if one is named, and then those of the letters.
struct TCompiler::TOverload
{
    constexpr TOverload(TSimpleType result, const char* letters, TOps::TOperation operation,
                        bool variadic = false)
        : result(result), letters(letters), operation(operation), variadic(variadic)
    {}
    constexpr TOverload(TSimpleType result, TSimpleType array, const char* letters,
                        TOps::TOperation operation)
        : result(result), array(array), letters(letters), operation(operation)
    {}

    TFuncPrototype GetPrototype() const
    {
        const TFuncPrototype scalars(result, letters, variadic);
        if (!array.IsArray())
            return scalars;
        TFuncPrototype prototype(result, array);
        for (int i = 0; i < scalars.GetArgCount(); ++i)
            prototype.AddArg(scalars.GetArg(i));
        return prototype;
    }

    TSimpleType result;
    TSimpleType array;
    const char* letters;
    TOps::TOperation operation;
    bool variadic = false;
};

TCompiler::TCompiler()
{
    DefinePostfix('.', kPostfix, toLeft, {});
    DefinePostfix(lxArrow, kPostfix, toLeft, {});
    DefinePostfix('[', kPostfix, toLeft,
                  {{stpBRef, stpBArray, "i", &TOps::SubscriptA},
                   {stpIRef, stpIArray, "i", &TOps::SubscriptA},
                   {stpFRef, stpFArray, "i", &TOps::SubscriptA},
                   {stpSRef, stpSArray, "i", &TOps::SubscriptA}});
    DefineArithmetic();
    DefineComparisons();
    DefineLogic();
    DefineAssignments();
    DefinePostfix(',', kComma, toUnary, {{stpB, "v", nullptr}});
    DefinePrefixOperators();

    AddConstant("true", true);
    AddConstant("false", false);
    AddConstant("pi", std::numbers::pi);
    DefineFunctions();
}

void TCompiler::DefinePostfix(int lexem, int priority, TTypeOper type, TOverloads overloads)
{
    AddPostfixOper(lexem, priority, type);
    for (const TOverload& overload : overloads)
        AddPostfixOperProc(lexem, overload.GetPrototype(), overload.operation);
}

void TCompiler::DefinePrefix(int lexem, TOverloads overloads)
{
    AddPrefixOper(lexem, kPrefix);
    for (const TOverload& overload : overloads)
        AddPrefixOperProc(lexem, overload.GetPrototype(), overload.operation);
}

void TCompiler::DefineFunction(const char* name, TOverloads overloads)
{
    AddFunction(name);
    for (const TOverload& overload : overloads)
        AddFunctionProc(name, overload.GetPrototype(), overload.operation);
}

void TCompiler::DefineArithmetic()
{
    DefinePostfix(lxIncrement, kPostfix, toUnary, {{stpI, "I", &TOps::IncrementI}});
    DefinePostfix(lxDecrement, kPostfix, toUnary, {{stpI, "I", &TOps::DecrementI}});
    DefinePostfix('*', kProduct, toChain,
                  {{stpF, "f", &TOps::MultiplyF, kRepeated}, {stpI, "i", &TOps::MultiplyI, kRepeated}});
    DefinePostfix('/', kProduct, toLeft, {{stpF, "ff", &TOps::DivideF}, {stpI, "ii", &TOps::DivideI}});
    DefinePostfix('%', kProduct, toLeft, {{stpF, "ff", &TOps::ModuloF}, {stpI, "ii", &TOps::ModuloI}});
    DefinePostfix('+', kSum, toChain,
                  {{stpF, "f", &TOps::AddF, kRepeated},
                   {stpI, "i", &TOps::AddI, kRepeated},
                   {stpS, "s", &TOps::AddS, kRepeated}});
    DefinePostfix('-', kSum, toLeft, {{stpF, "ff", &TOps::SubtractF}, {stpI, "ii", &TOps::SubtractI}});
    DefinePostfix(lxShl, kShift, toLeft, {{stpI, "ii", &TOps::ShlI}});
    DefinePostfix(lxShr, kShift, toLeft, {{stpI, "ii", &TOps::ShrI}});
}

void TCompiler::DefineComparisons()
{
    const auto define = [this](int lexem, int priority, TOps::TOperation test) {
        DefinePostfix(lexem, priority, toLeft,
                      {{stpB, "bb", test}, {stpB, "ff", test}, {stpB, "ii", test}, {stpB, "ss", test}});
    };
    define('<', kOrder, &TOps::Less);
    define('>', kOrder, &TOps::More);
    define(lxLessEqual, kOrder, &TOps::NotMore);
    define(lxMoreEqual, kOrder, &TOps::NotLess);
    define(lxEqual, kEquality, &TOps::Equal);
    define(lxNotEqual, kEquality, &TOps::NotEqual);
}

void TCompiler::DefineLogic()
{
    const auto define = [this](int lexem, int priority, TOps::TOperation onBools, TOps::TOperation onInts) {
        DefinePostfix(lexem, priority, toChain,
                      {{stpB, "b", onBools, kRepeated}, {stpI, "i", onInts, kRepeated}});
    };
    define('&', kBitAnd, &TOps::AndB, &TOps::AndI);
    define('^', kBitXor, &TOps::XorB, &TOps::XorI);
    define('|', kBitOr, &TOps::OrB, &TOps::OrI);

    // These compile to jumps.
    DefinePostfix(lxLogicalAnd, kLogicalAnd, toUnary, {{stpB, "b", nullptr}});
    DefinePostfix(lxLogicalOr, kLogicalOr, toUnary, {{stpB, "b", nullptr}});
    DefinePostfix('?', kConditional, toUnary, {{stpB, "b", nullptr}});
}

void TCompiler::DefineAssignments()
{
    const auto define = [this](int lexem, TOverloads overloads) {
        DefinePostfix(lexem, kAssignment, toRight, overloads);
    };
    define('=', {{stpBRef, "Bb", &TOps::AssignB},
                 {stpFRef, "Ff", &TOps::AssignF},
                 {stpIRef, "Ii", &TOps::AssignI},
                 {stpSRef, "Ss", &TOps::AssignS}});
    define(lxAssignAdd, {{stpFRef, "Ff", &TOps::AssignAddF},
                         {stpIRef, "Ii", &TOps::AssignAddI},
                         {stpSRef, "Ss", &TOps::AssignAddS}});
    define(lxAssignSubtract,
           {{stpFRef, "Ff", &TOps::AssignSubtractF}, {stpIRef, "Ii", &TOps::AssignSubtractI}});
    define(lxAssignMultiply,
           {{stpFRef, "Ff", &TOps::AssignMultiplyF}, {stpIRef, "Ii", &TOps::AssignMultiplyI}});
    define(lxAssignDivide, {{stpFRef, "Ff", &TOps::AssignDivideF}, {stpIRef, "Ii", &TOps::AssignDivideI}});
    define(lxAssignModulo, {{stpFRef, "Ff", &TOps::AssignModuloF}, {stpIRef, "Ii", &TOps::AssignModuloI}});
    define(lxAssignShl, {{stpIRef, "Ii", &TOps::AssignShlI}});
    define(lxAssignShr, {{stpIRef, "Ii", &TOps::AssignShrI}});
    define(lxAssignAnd, {{stpBRef, "Bb", &TOps::AssignAndB}, {stpIRef, "Ii", &TOps::AssignAndI}});
    define(lxAssignOr, {{stpBRef, "Bb", &TOps::AssignOrB}, {stpIRef, "Ii", &TOps::AssignOrI}});
    define(lxAssignXor, {{stpBRef, "Bb", &TOps::AssignXorB}, {stpIRef, "Ii", &TOps::AssignXorI}});
}

void TCompiler::DefinePrefixOperators()
{
    DefinePrefix(lxIncrement, {{stpIRef, "I", &TOps::AssignAddI}});
    DefinePrefix(lxDecrement, {{stpIRef, "I", &TOps::AssignSubtractI}});
    DefinePrefix('&', {});
    DefinePrefix('*', {});
    DefinePrefix('+', {{stpF, "f", nullptr}, {stpI, "i", nullptr}});
    DefinePrefix('-', {{stpF, "f", &TOps::NegateF}, {stpI, "i", &TOps::NegateI}});
    DefinePrefix('~', {{stpI, "i", &TOps::NotI}});
    DefinePrefix('!', {{stpB, "b", &TOps::NotB}});
    DefinePrefix(
        lxTypeInt,
        {{stpI, "b", &TOps::IntB}, {stpI, "f", &TOps::IntF}, {stpI, "i", nullptr}, {stpI, "s", &TOps::IntS}});
    DefinePrefix(lxTypeFloat,
                 {{stpF, "b", &TOps::DoubleB}, {stpF, "f", nullptr}, {stpF, "s", &TOps::DoubleS}});
    DefinePrefix(lxTypeString, {{stpS, "b", &TOps::StringB},
                                {stpS, "f", &TOps::StringF},
                                {stpS, "i", &TOps::StringI},
                                {stpS, "s", nullptr}});
}

void TCompiler::DefineFunctions()
{
    DefineFunction("abs", {{stpF, "f", &TOps::AbsF}, {stpI, "i", &TOps::AbsI}});
    DefineFunction("isnan", {{stpB, "f", &TOps::IsNanF}});
    DefineFunction("floor", {{stpF, "f", &TOps::FloorF}, {stpF, "fi", &TOps::FloorF}});
    DefineFunction("ceil", {{stpF, "f", &TOps::CeilF}, {stpF, "fi", &TOps::CeilF}});
    DefineFunction("round", {{stpF, "f", &TOps::RoundF}, {stpF, "fi", &TOps::RoundF}});
    DefineFunction("sqrt", {{stpF, "f", &TOps::SqrtF}});
    DefineFunction("exp", {{stpF, "f", &TOps::ExpF}});
    DefineFunction("log", {{stpF, "f", &TOps::LogF}, {stpF, "ff", &TOps::LogF}});
    DefineFunction("length", {{stpI, "s", &TOps::LengthS}, {stpI, stpVArray, "", &TOps::LengthA}});
    DefineFunction("left", {{stpS, "si", &TOps::LeftS}});
    DefineFunction("right", {{stpS, "si", &TOps::RightS}});
    DefineFunction("mid", {{stpS, "si", &TOps::MidS}, {stpS, "sii", &TOps::MidS}});
    DefineFunction("extract", {{stpS, "Ss", &TOps::ExtractS}});
    DefineFunction("max", {{stpF, "f", &TOps::MaxF, kRepeated},
                           {stpI, "i", &TOps::MaxI, kRepeated},
                           {stpF, stpFArray, "", &TOps::MaxAF},
                           {stpI, stpIArray, "", &TOps::MaxAI}});
    DefineFunction("min", {{stpF, "f", &TOps::MinF, kRepeated},
                           {stpI, "i", &TOps::MinI, kRepeated},
                           {stpF, stpFArray, "", &TOps::MinAF},
                           {stpI, stpIArray, "", &TOps::MinAI}});
    DefineFunction("print", {{stpI, "v", &TOps::Print, kRepeated},
                             {stpI, stpBArray, "", &TOps::PrintAB},
                             {stpI, stpFArray, "", &TOps::PrintAF},
                             {stpI, stpIArray, "", &TOps::PrintAI},
                             {stpI, stpSArray, "", &TOps::PrintAS}});
}

} // namespace CorvuCalc
