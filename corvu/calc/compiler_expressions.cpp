// The grammar of expressions: a descent through the priority levels of the operator tables.

#include "corvu/calc/compiler.h"

#include "corvu/calc/compiler_steps.h"
#include "corvu/calc/func_manager.h"
#include "corvu/calc/id_manager.h"
#include "corvu/calc/lex_analyzer.h"

namespace CorvuCalc {

using namespace Steps;
using CorvuPrivate::ThrowLibMessage;

namespace {

[[noreturn]] void ThrowForOperands(unsigned messageId, const TLexAnalyzer& lex, int lexem,
                                   const TFuncPrototype& operands)
{
    ThrowLibMessage(messageId, lex.GetLexemText(lexem), operands.ArgToString());
}

void AddOperatorCall(TCalculator& program, const TLexAnalyzer& lex, int lexem,
                     TCalcData::TOperation operation, int count)
{
    if (!operation)
        ThrowLibMessage(IDS_LIB_OPERATION_NOT_IMPLEMENTED, lex.GetLexemText(lexem));
    program.AddCall(operation, count);
}

COleVariant LiteralValue(const TLexAnalyzer& lex)
{
    switch (lex.m_nLexem) {
    case lxInteger:
        return CorvuPrivate::CheckedInt(lex.m_dNumber);
    case lxNumber:
        return lex.m_dNumber;
    case lxString:
        return lex.GetStr();
    case lxEnd:
        ThrowLibMessage(IDS_LIB_LEX_END_OF_FILE);
    default:
        ThrowLibMessage(IDS_LIB_UNEXPECTED_LEXEM, lex.GetLexemText(lex.m_nLexem));
    }
}

TSimpleType PushConstant(TCalculator& program, const COleVariant& value)
{
    program.AddPushConst(value);
    return TSimpleType::FromVariant(value);
}

TSimpleType CommonType(const TSimpleType& first, const TSimpleType& second)
{
    if (first == second)
        return first;
    if (first.GetET() == second.GetET() && !first.IsArray() && !second.IsArray())
        return {first.GetET(), tmValue};
    if (first.IsFType() && second.IsFType())
        return TCompiler::stpF;
    ThrowLibMessage(IDS_LIB_ALTERNATIVES_MISMATCH, first.ToString(), second.ToString());
}

} // namespace

TSimpleType TCompiler::CompileExpr(TCalculator& program, TCompilerState& state, int priority) const
{
    const TDescent descent(state);
    TLexAnalyzer& lex = *state.m_pLex;
    TSimpleType type = CompileTerm(program, state, priority - 1);
    for (TFunc oper; GetPostfixOper(lex.m_nLexem, oper) && oper.m_nPriority <= priority;) {
        const int lexem = lex.m_nLexem;
        lex.Next();
        type = CompilePostfix(program, state, lexem, oper, type);
    }
    return type;
}

TSimpleType TCompiler::CompileTerm(TCalculator& program, TCompilerState& state, int priority) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    const int lexem = lex.m_nLexem;
    if (TFunc oper; GetPrefixOper(lexem, oper) && oper.m_nPriority == priority) {
        lex.Next();
        return CompilePrefix(program, state, lexem, oper);
    }
    if (priority > 0)
        return CompileExpr(program, state, priority);
    if (!lex.Accept('('))
        return CompileIDNum(program, state);

    const TSimpleType type = CompileExpr(program, state, m_nMaxPriority);
    lex.Test(')');
    return type;
}

TSimpleType TCompiler::CompileIDNum(TCalculator& program, TCompilerState& state) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    if (lex.m_nLexem == lxIdentifier)
        return CompileName(program, state);
    const TSimpleType type = PushConstant(program, LiteralValue(lex));
    lex.Next();
    return type;
}

TSimpleType TCompiler::CompileName(TCalculator& program, TCompilerState& state) const
{
    const CString name = state.m_pLex->GetStr();
    state.m_pLex->Next();

    if (const TIDManager::TIDDef* variable = state.m_pIDM->GetVarDef(name)) {
        program.AddPushVar(variable->m_nIndex, variable->m_bGlobal ? TCalculator::pvGlobal : 0u,
                           variable->m_type.GetValueVT());
        return variable->m_type;
    }
    if (COleVariant value; GetConstant(name, value))
        return PushConstant(program, value);
    return CompileCall(program, state, name);
}

TSimpleType TCompiler::CompileCall(TCalculator& program, TCompilerState& state, const char* name) const
{
    const TFuncManager::TIDDef* userFunction = state.m_pFM->GetFuncDef(name);
    const TFuncPrototype call = CompileArguments(program, state, userFunction);
    if (userFunction) {
        if (!userFunction->Accepts(call))
            ThrowLibMessage(IDS_LIB_BAD_CALL_ARGUMENTS, name, call.ArgToString());
        program.AddGosub(userFunction->m_nEntry);
        return userFunction->GetReturnType();
    }

    TFunc function;
    if (!GetFunction(name, function))
        ThrowLibMessage(IDS_LIB_UNDEFINED_IDENTIFIER, name);
    const TPrototype* overload = MatchArgs(function, call);
    if (!overload)
        ThrowLibMessage(IDS_LIB_BAD_CALL_ARGUMENTS, name, call.ArgToString());

    if (overload->m_pfnProc)
        program.AddCall(overload->m_pfnProc, call.GetArgCount());
    else if (call.GetArgCount() > 1)
        program.AddPop(call.GetArgCount() - 1);
    return overload->GetReturnType();
}

// A value parameter of a user function is the argument's own slot, so it must hold a copy of the right type.
TFuncPrototype TCompiler::CompileArguments(TCalculator& program, TCompilerState& state,
                                           const TFuncPrototype* formals) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    TFuncPrototype call;
    if (!lex.Accept('('))
        return call;

    for (int i = 0; !lex.Accept(')'); ++i) {
        if (i > 0)
            lex.Test(',');
        const TSimpleType actual = CompileExpr(program, state, m_nCommaPriority);
        call.AddArg(actual);
        if (formals && i < formals->GetArgCount() && formals->GetArg(i).IsSimple() && !actual.IsArray())
            AddConvertTo(program, formals->GetArg(i));
    }
    return call;
}

TSimpleType TCompiler::CompilePrefix(TCalculator& program, TCompilerState& state, int lexem,
                                     const TFunc& oper) const
{
    const TDescent descent(state);
    TLexAnalyzer& lex = *state.m_pLex;
    const bool negativeLiteral = lexem == '-' && lex.IsNumber();
    if (negativeLiteral) {
        lex.m_dNumber = -lex.m_dNumber;
        lex.m_nInt = -lex.m_nInt;
    }
    const TSimpleType operand = CompileTerm(program, state, oper.m_nPriority);
    return negativeLiteral ? operand : EmitPrefix(program, lex, lexem, oper, operand);
}

TSimpleType TCompiler::EmitPrefix(TCalculator& program, const TLexAnalyzer& lex, int lexem, const TFunc& oper,
                                  const TSimpleType& operand) const
{
    const TFuncPrototype call(stpV, operand);
    const TPrototype* overload = MatchArgs(oper, call);
    if (!overload)
        ThrowForOperands(IDS_LIB_BAD_PREFIX_OPERAND, lex, lexem, call);

    if (lexem == lxIncrement || lexem == lxDecrement) {
        program.AddPushConst(1);
        AddOperatorCall(program, lex, lexem, overload->m_pfnProc, 2);
    } else if (lexem == lxTypeInt && operand.IsBool()) {
        program.AddConvert(VT_I4);
    } else if (lexem == lxTypeFloat && operand.IsBool()) {
        program.AddConvert(VT_R8);
    } else if (lexem == lxTypeString && operand.IsInt()) {
        program.AddConvert(VT_BSTR);
    } else if (overload->m_pfnProc) {
        program.AddCall(overload->m_pfnProc, 1);
    }
    return overload->GetReturnType();
}

TSimpleType TCompiler::CompilePostfix(TCalculator& program, TCompilerState& state, int lexem,
                                      const TFunc& oper, const TSimpleType& left) const
{
    const TDescent descent(state);
    TLexAnalyzer& lex = *state.m_pLex;
    const int priority = oper.m_nPriority;
    TFuncPrototype operands(stpV, left);

    switch (lexem) {
    case '?':
        return CompileConditional(program, state, priority, left);
    case lxLogicalAnd:
    case lxLogicalOr:
        return CompileShortCircuit(program, state, lexem, priority, left);
    case ',':
        program.AddPop(1);
        return CompileTerm(program, state, priority);
    case '[':
        operands.AddArg(CompileTerm(program, state, m_nMaxPriority));
        lex.Test(']');
        return EmitPostfix(program, lex, lexem, oper, operands);
    }

    switch (oper.m_typeOper) {
    case toUnary:
        break;
    case toLeft:
        operands.AddArg(CompileTerm(program, state, priority - 1));
        break;
    case toRight:
        operands.AddArg(CompileTerm(program, state, priority));
        break;
    case toChain:
        do
            operands.AddArg(CompileTerm(program, state, priority - 1));
        while (lex.Accept(lexem));
        break;
    default:
        return stpV;
    }
    return EmitPostfix(program, lex, lexem, oper, operands);
}

TSimpleType TCompiler::EmitPostfix(TCalculator& program, const TLexAnalyzer& lex, int lexem,
                                   const TFunc& oper, const TFuncPrototype& operands) const
{
    const TPrototype* overload = MatchArgs(oper, operands);
    if (!overload)
        ThrowForOperands(IDS_LIB_BAD_POSTFIX_OPERAND, lex, lexem, operands);
    AddOperatorCall(program, lex, lexem, overload->m_pfnProc, operands.GetArgCount());
    return overload->GetReturnType();
}

TSimpleType TCompiler::CompileConditional(TCalculator& program, TCompilerState& state, int priority,
                                          const TSimpleType& condition) const
{
    Require(condition.IsBool(), IDS_LIB_CONDITION_NOT_BOOLEAN);
    const int toSecond = AddOpenJumpOn(program, false);
    const TSimpleType first = CompileTerm(program, state, m_nMaxPriority);
    const int toEnd = AddOpenJump(program);

    LandHere(program, toSecond);
    state.m_pLex->Test(':');
    const TSimpleType second = CompileTerm(program, state, priority);
    LandHere(program, toEnd);
    return CommonType(first, second);
}

TSimpleType TCompiler::CompileShortCircuit(TCalculator& program, TCompilerState& state, int lexem,
                                           int priority, TSimpleType operand) const
{
    TLexAnalyzer& lex = *state.m_pLex;
    const bool decisive = lexem == lxLogicalOr; // the value that ends the run early
    CArray<int> exits;
    const auto leaveIfDecisive = [&] {
        if (!operand.IsBool())
            ThrowForOperands(IDS_LIB_BAD_POSTFIX_OPERAND, lex, lexem, {stpV, operand});
        exits.Add(AddOpenJumpOn(program, decisive));
    };

    leaveIfDecisive();
    do {
        operand = CompileTerm(program, state, priority - 1);
        leaveIfDecisive();
    } while (lex.Accept(lexem));

    program.AddPushConst(!decisive);
    const int toEnd = AddOpenJump(program);
    for (const int exit : exits)
        LandHere(program, exit);
    program.AddPushConst(decisive);
    LandHere(program, toEnd);
    return stpB;
}

} // namespace CorvuCalc
