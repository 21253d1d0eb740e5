// The grammar of statements.

#include "corvu/calc/compiler.h"

#include "corvu/calc/compiler_steps.h"
#include "corvu/calc/func_manager.h"
#include "corvu/calc/id_manager.h"
#include "corvu/calc/lex_analyzer.h"

#include <optional>

namespace CorvuCalc {

using namespace Steps;

namespace {

/// A scope inside the current one, and the state for what is compiled in it.
struct TInnerScope
{
    explicit TInnerScope(const TCompiler::TCompilerState& outer)
        : names(outer.m_pIDM, outer.m_pIDM->GetIC()), state(outer)
    {
        state.m_pIDM = &names;
    }

    /// A scope that "break" leaves.
    TInnerScope(const TCompiler::TCompilerState& outer, const char* label)
        : names(outer.m_pIDM, outer.m_pIDM->GetIC(), label), state(outer)
    {
        state.m_pIDM = &names;
    }

    TIDManager names;
    TCompiler::TCompilerState state;
};

bool IsTypeName(int lexem)
{
    return lexem >= lxTypeVoid && lexem <= lxTypeString;
}

TSimpleType CurrentTypeName(const TLexAnalyzer& lex)
{
    Require(IsTypeName(lex.m_nLexem), IDS_LIB_TYPE_NAME_EXPECTED);
    return {static_cast<TElementaryType>(lex.m_nLexem - lxTypeVoid), tmValue};
}

CString ReadName(TLexAnalyzer& lex)
{
    CString name = lex.GetStr();
    lex.Test(lxIdentifier);
    return name;
}

void ReadParameter(TLexAnalyzer& lex, TIDManager& scope, TFuncPrototype& prototype)
{
    TSimpleType type = CurrentTypeName(lex);
    Require(!type.IsVoid(), IDS_LIB_VOID_VARIABLE);
    lex.Next();
    if (lex.Accept('&'))
        type.SetModifyer(tmReference);
    const CString name = ReadName(lex);
    if (lex.Accept('[')) {
        lex.Test(']');
        type.SetModifyer(tmArray);
    }
    scope.AddVar(name, type);
    prototype.AddArg(type);
}

/// Before a jump out of scopes, up to the outermost: drops the switch values that no label has taken yet.
void DropHeldValues(TCalculator& program, const TIDManager& scope, const TIDManager* outermost)
{
    if (const int count = scope.CountHeldValues(outermost))
        program.AddPop(count);
}

} // namespace

/// The labels of a switch so far. Each case tests the value where it stands and jumps to the next on a miss.
struct TCompiler::TSwitch
{
    TElementaryType type = etVoid;
    std::optional<int> toNextTest;
    std::optional<int> defaultPos;
};

void TCompiler::CompileOperator(TCalculator& program, TCompilerState& state) const
{
    const TDescent descent(state, TDescent::kStatementSteps);
    TLexAnalyzer& lex = *state.m_pLex;
    if (IsTypeName(lex.m_nLexem))
        return CompileVarDef(program, state);

    switch (lex.m_nLexem) {
    case ';':
        return lex.Next();
    case '{': {
        TInnerScope block(state);
        return CompileBlock(program, block.state);
    }
    case lxReturn:
        return CompileReturn(program, state);
    case lxBreak:
    case lxContinue:
        return CompileLoopJump(program, state);
    case lxIf:
        return CompileIf(program, state);
    case lxWhile:
        return CompileWhile(program, state);
    case lxDo:
        return CompileDo(program, state);
    case lxFor:
        return CompileFor(program, state);
    case lxSwitch:
        return CompileSwitch(program, state);
    default:
        CompileDroppedExpr(program, state);
        lex.Test(';');
    }
}

void TCompiler::CompileDroppedExpr(TCalculator& program, TCompilerState& state) const
{
    CompileExpr(program, state, m_nMaxPriority);
    program.AddPop(1);
}

void TCompiler::CompileBlock(TCalculator& program, TCompilerState& state) const
{
    state.m_pLex->Test('{');
    while (!state.m_pLex->Accept('}'))
        CompileOperator(program, state);
}

void TCompiler::CompileLoopBody(TCalculator& program, TCompilerState& state) const
{
    if (state.m_pLex->m_nLexem == '{')
        CompileBlock(program, state);
    else
        CompileOperator(program, state);
}

void TCompiler::CompileCondition(TCalculator& program, TCompilerState& state) const
{
    Require(CompileExpr(program, state, m_nMaxPriority).IsBool(), IDS_LIB_CONDITION_NOT_BOOLEAN);
}

void TCompiler::CompileVarDef(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    TIDManager& scope = *state.m_pIDM;
    const TSimpleType type = CurrentTypeName(lex);
    lex.Next();

    do {
        const CString name = ReadName(lex);
        if (scope.IsTopLevel() && lex.m_nLexem == '(')
            return CompileFuncDef(program, state, name, type);
        Require(!type.IsVoid(), IDS_LIB_VOID_VARIABLE);

        const int index = scope.GetNRef();
        program.AddPushVar(index, TCalculator::pvVariant | (scope.IsGlobal() ? TCalculator::pvGlobal : 0u));
        const bool isArray = lex.Accept('[');
        if (isArray)
            CompileArrayDef(program, state, type);
        else
            CompileScalarDef(program, state, type);
        program.AddPop(1);

        // Only now, so that the name in its own initialiser still means an outer variable.
        scope.AddVar(name, {type.GetET(), isArray ? tmArray : tmValue}, index);
        state.m_pFM->AddLocalVar(index);
    } while (lex.Accept(','));
    lex.Test(';');
}

void TCompiler::CompileScalarDef(TCalculator& program, TCompilerState& state, const TSimpleType& type) const
{
    if (state.m_pLex->Accept('='))
        CompileInitialValue(program, state, type, true);
    else
        program.AddPushConst(type.GetZeroConst());
    program.AddCall(&TCalcData::Initialize, 2);
}

void TCompiler::CompileArrayDef(TCalculator& program, TCompilerState& state, const TSimpleType& element) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    const bool hasDimension = lex.m_nLexem != ']';
    if (hasDimension)
        Require(CompileExpr(program, state, m_nMaxPriority).IsInt(), IDS_LIB_DIMENSION_NOT_INTEGER);
    else
        program.AddPushConst(0);
    lex.Test(']');

    int values = 1;
    if (lex.Accept('=')) {
        lex.Test('{');
        CompileInitialValue(program, state, element, true);
        for (; lex.Accept(','); ++values)
            CompileInitialValue(program, state, element, false);
        lex.Test('}');
    } else {
        Require(hasDimension, IDS_LIB_ARRAY_NOT_INITIALIZED);
        program.AddPushConst(element.GetZeroConst());
    }
    program.AddCall(&TCalcData::InitializeA, 2 + values);
}

void TCompiler::CompileInitialValue(TCalculator& program, TCompilerState& state, const TSimpleType& type,
                                    bool fixesType) const
{
    Require(type.Accepts(CompileExpr(program, state, m_nCommaPriority)), IDS_LIB_INITIALIZATION_MISMATCH);
    // Even an expression of type float, such as float(3), may be an int when it runs.
    if (fixesType && type == stpF)
        AddConvertTo(program, type);
}

void TCompiler::CompileFuncDef(TCalculator& program, TCompilerState& state, const char* name,
                               const TSimpleType& result) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    if (state.m_pFM->GetFuncDef(name))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_DUPLICATE_IDENTIFIER, name);
    const int overFunction = AddOpenJump(program);

    TInnerScope function(state);
    function.names.SetLocal();
    TFuncPrototype prototype(result, "");
    lex.Test('(');
    while (lex.m_nLexem != ')') {
        ReadParameter(lex, function.names, prototype);
        if (lex.m_nLexem != ')')
            lex.Test(',');
    }
    function.names.ConvertFuncArgs();
    state.m_pFM->StartFunc(name, prototype, program);
    lex.Next();

    CompileBlock(program, function.state);
    program.AddPushConst(result.GetZeroConst());
    program.AddRet(prototype.GetArgCount());
    state.m_pFM->EndFunc(program);
    LandHere(program, overFunction);
}

void TCompiler::CompileReturn(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    const TFuncPrototype* function = state.m_pFM->GetCurFuncDef();
    lex.Test(lxReturn);
    if (!function) {
        lex.Test(';');
        DropHeldValues(program, *state.m_pIDM, nullptr);
        program.AddQuit();
        return;
    }

    const TSimpleType result = function->GetReturnType();
    if (result.IsVoid())
        program.AddPushConst(result.GetZeroConst());
    else
        Require(result.Accepts(CompileExpr(program, state, m_nMaxPriority)), IDS_LIB_RETURN_MISMATCH);
    lex.Test(';');
    program.AddRet(function->GetArgCount());
}

CString TCompiler::ReadLabel(TLexAnalyzer& lex) const
{
    return m_bLoopLabels && lex.m_nLexem == lxIdentifier ? ReadName(lex) : CString();
}

void TCompiler::CompileLoopJump(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    const bool isContinue = lex.m_nLexem == lxContinue;
    lex.Next();
    const CString label = ReadLabel(lex);
    lex.Test(';');

    TIDManager& loop = state.m_pIDM->FindLoopedIDM(label, isContinue);
    DropHeldValues(program, *state.m_pIDM, &loop);
    if (isContinue)
        loop.AddContinue(AddOpenJump(program));
    else
        loop.AddBreak(AddOpenJump(program));
}

void TCompiler::CompileIf(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    lex.Test(lxIf);
    lex.Test('(');
    CompileCondition(program, state);
    lex.Test(')');

    int overBranch = AddOpenJumpOn(program, false);
    CompileOperator(program, state);
    if (lex.Accept(lxElse)) {
        LandHere(program, std::exchange(overBranch, AddOpenJump(program)));
        CompileOperator(program, state);
    }
    LandHere(program, overBranch);
}

void TCompiler::CompileLoopCondition(TCalculator& program, TCompilerState& state) const
{
    CompileCondition(program, state);
    state.m_pIDM->AddBreak(AddOpenJumpOn(program, false));
}

void TCompiler::CompileWhile(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    lex.Test(lxWhile);
    TInnerScope loop(state, ReadLabel(lex));

    const int start = program.GetPos();
    lex.Test('(');
    CompileLoopCondition(program, loop.state);
    lex.Test(')');
    CompileLoopBody(program, loop.state);
    program.AddGoto(start);
    loop.names.FinalizeLoop(program, program.GetPos(), start);
}

void TCompiler::CompileDo(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    lex.Test(lxDo);
    TInnerScope loop(state, "");

    const int start = program.GetPos();
    CompileLoopBody(program, loop.state);

    const int check = program.GetPos();
    lex.Test(lxWhile);
    lex.Test('(');
    CompileCondition(program, loop.state);
    lex.Test(')');
    lex.Test(';');
    program.AddCondGoto(start, JumpOn(true));
    loop.names.FinalizeLoop(program, program.GetPos(), check);
}

void TCompiler::CompileFor(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    lex.Test(lxFor);
    TInnerScope loop(state, ReadLabel(lex));

    lex.Test('(');
    if (IsTypeName(lex.m_nLexem)) {
        CompileVarDef(program, loop.state);
    } else if (!lex.Accept(';')) {
        CompileDroppedExpr(program, loop.state);
        lex.Test(';');
    }

    const int top = program.GetPos();
    if (lex.m_nLexem != ';')
        CompileLoopCondition(program, loop.state);
    lex.Test(';');

    // The increment is written before the body and runs after it.
    TCalculator increment;
    if (lex.m_nLexem != ')')
        CompileDroppedExpr(increment, loop.state);
    lex.Test(')');
    CompileLoopBody(program, loop.state);

    const int next = program.GetPos();
    program.AddCommands(increment);
    program.AddGoto(top);
    loop.names.FinalizeLoop(program, program.GetPos(), next);
}

void TCompiler::CompileSwitch(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    lex.Test(lxSwitch);
    TInnerScope body(state, ReadLabel(lex));
    body.names.RejectContinue();

    lex.Test('(');
    const TSimpleType value = CompileExpr(program, body.state, m_nMaxPriority);
    Require(stpI.Accepts(value) || stpS.Accepts(value), IDS_LIB_BAD_SWITCH_TYPE);
    lex.Test(')');

    TSwitch labels;
    labels.type = value.GetET();
    const int firstFreeIndex = body.names.GetNRef();
    lex.Test('{');
    while (!lex.Accept('}')) {
        if (lex.Accept(lxCase)) {
            CompileCase(program, body.state, labels);
        } else if (lex.Accept(lxDefault)) {
            lex.Test(':');
            Require(!labels.defaultPos, IDS_LIB_DUPLICATE_DEFAULT);
            if (!labels.toNextTest)
                labels.toNextTest = AddOpenJump(program);
            labels.defaultPos = program.GetPos();
        } else {
            body.names.SetHoldsValue(!labels.toNextTest);
            CompileOperator(program, body.state);
            Require(body.names.GetNRef() == firstFreeIndex, IDS_LIB_SWITCH_SKIPS_VARIABLE);
        }
    }
    Require(labels.toNextTest.has_value(), IDS_LIB_SWITCH_WITHOUT_LABELS);

    body.names.AddBreak(AddOpenJump(program));
    LandHere(program, *labels.toNextTest);
    program.AddPop(1);
    if (labels.defaultPos)
        program.AddGoto(*labels.defaultPos);
    body.names.FinalizeLoop(program, program.GetPos(), 0);
}

void TCompiler::CompileCase(TCalculator& program, TCompilerState& state, TSwitch& labels) const
{
    std::optional<int> fallThrough;
    if (labels.toNextTest) {
        fallThrough = AddOpenJump(program);
        LandHere(program, *labels.toNextTest);
    }

    const TSimpleType label = CompileExpr(program, state, m_nMaxPriority);
    Require(!label.IsArray() && label.GetET() == labels.type, IDS_LIB_SWITCH_MISMATCH);
    state.m_pLex->Test(':');
    program.AddCall(labels.type == etInt ? &TCalcData::SwEqualI : &TCalcData::SwEqualS, 1);
    labels.toNextTest = AddOpenJumpOn(program, false);
    program.AddPop(1);

    if (fallThrough)
        LandHere(program, *fallThrough);
}

} // namespace CorvuCalc
