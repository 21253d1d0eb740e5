// The compiler's tables of operators, functions and constants.

#include "corvu/calc/compiler.h"

#include "corvu/calc/lex_analyzer.h"
#include "corvu/calc/name_key.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"

#include <algorithm>

namespace CorvuCalc {

using CorvuPrivate::NameKey;
using CorvuPrivate::ThrowLibMessage;
using TOperation = TCalcData::TOperation;

namespace {

void AddOverload(TCompiler::TFunc& entry, const TFuncPrototype& prototype, TOperation operation)
{
    using TPrototype = TCompiler::TPrototype;
    entry.m_pProtos = std::make_shared<TPrototype>(TPrototype{prototype, operation, entry.m_pProtos});
}

} // namespace

void TCompiler::AddPrefixOper(int lexem, int priority, bool throwIfDuplicate)
{
    PrivateAddOper(m_mapPrefixOpers, lexem, {priority, toUnary, nullptr}, throwIfDuplicate);
}

void TCompiler::AddPostfixOper(int lexem, int priority, TTypeOper type, bool throwIfDuplicate)
{
    PrivateAddOper(m_mapPostfixOpers, lexem, {priority, type, nullptr}, throwIfDuplicate);
}

void TCompiler::AddPrefixOperProc(int lexem, const TFuncPrototype& prototype, TOperation operation)
{
    PrivateAddOperProc(m_mapPrefixOpers, lexem, prototype, operation);
}

void TCompiler::AddPostfixOperProc(int lexem, const TFuncPrototype& prototype, TOperation operation)
{
    PrivateAddOperProc(m_mapPostfixOpers, lexem, prototype, operation);
}

void TCompiler::DelPrefixOper(int lexem, bool throwIfMissing)
{
    PrivateDelOper(m_mapPrefixOpers, lexem, throwIfMissing);
}

void TCompiler::DelPostfixOper(int lexem, bool throwIfMissing)
{
    PrivateDelOper(m_mapPostfixOpers, lexem, throwIfMissing);
}

void TCompiler::ClearOpers()
{
    m_mapPrefixOpers.RemoveAll();
    m_mapPostfixOpers.RemoveAll();
}

void TCompiler::PrivateAddOper(TOperTable& table, int lexem, const TFunc& oper, bool throwIfDuplicate)
{
    if (throwIfDuplicate && table.Contains(lexem))
        ThrowForOper(IDS_LIB_DUPLICATE_OPERATION, lexem);
    PrivateDelOper(table, lexem, false);
    table.SetAt(lexem, oper);
    m_nMaxPriority = std::max(m_nMaxPriority, oper.m_nPriority);
    InitCommaPriority();
}

void TCompiler::PrivateAddOperProc(TOperTable& table, int lexem, const TFuncPrototype& prototype,
                                   TOperation operation)
{
    TFunc* oper = table.Find(lexem);
    if (!oper)
        ThrowForOper(IDS_LIB_NO_SUCH_OPERATION, lexem);
    AddOverload(*oper, prototype, operation);
}

void TCompiler::PrivateDelOper(TOperTable& table, int lexem, bool throwIfMissing)
{
    TFunc removed;
    if (!table.Lookup(lexem, removed)) {
        if (throwIfMissing)
            ThrowForOper(IDS_LIB_NO_SUCH_OPERATION, lexem);
        return;
    }

    table.RemoveKey(lexem);
    if (removed.m_nPriority >= m_nMaxPriority) {
        m_nMaxPriority = 0;
        for (const TOperTable* remaining : {&m_mapPrefixOpers, &m_mapPostfixOpers}) {
            for (const auto& [code, oper] : *remaining)
                m_nMaxPriority = std::max(m_nMaxPriority, oper.m_nPriority);
        }
    }
    InitCommaPriority();
}

void TCompiler::InitCommaPriority()
{
    const TFunc* comma = m_mapPostfixOpers.Find(',');
    m_nCommaPriority = comma ? comma->m_nPriority - 1 : m_nMaxPriority;
}

void TCompiler::ThrowForOper(unsigned messageId, int lexem) const
{
    ThrowLibMessage(messageId, CreateLexAnalyzer()->GetLexemText(lexem));
}

void TCompiler::AddFunction(const char* name, int priority, bool throwIfDuplicate)
{
    const CString key = NameKey(name, m_bFunctionIC);
    if (throwIfDuplicate && m_mapFunctions.Contains(key))
        ThrowLibMessage(IDS_LIB_DUPLICATE_FUNCTION, name);
    m_mapFunctions.SetAt(key, {priority, toUnary, nullptr});
}

void TCompiler::AddFunctionProc(const char* name, const TFuncPrototype& prototype, TOperation operation)
{
    TFunc* function = m_mapFunctions.Find(NameKey(name, m_bFunctionIC));
    if (!function)
        ThrowLibMessage(IDS_LIB_NO_SUCH_FUNCTION, name);
    AddOverload(*function, prototype, operation);
}

void TCompiler::AddFunctionAndProc(const char* name, const TFuncPrototype& prototype, TOperation operation)
{
    AddFunction(name);
    AddFunctionProc(name, prototype, operation);
}

void TCompiler::DelFunction(const char* name, bool throwIfMissing)
{
    if (!m_mapFunctions.RemoveKey(NameKey(name, m_bFunctionIC)) && throwIfMissing)
        ThrowLibMessage(IDS_LIB_NO_SUCH_FUNCTION, name);
}

void TCompiler::ClearFunctions()
{
    m_mapFunctions.RemoveAll();
}

void TCompiler::AddConstant(const char* name, const COleVariant& value, bool throwIfDuplicate)
{
    const CString key = NameKey(name, m_bFunctionIC);
    if (throwIfDuplicate && m_mapConstants.Contains(key))
        ThrowLibMessage(IDS_LIB_DUPLICATE_CONSTANT, name);
    m_mapConstants.SetAt(key, value);
}

void TCompiler::DelConstant(const char* name, bool throwIfMissing)
{
    if (!m_mapConstants.RemoveKey(NameKey(name, m_bFunctionIC)) && throwIfMissing)
        ThrowLibMessage(IDS_LIB_NO_SUCH_CONSTANT, name);
}

void TCompiler::ClearConstants()
{
    m_mapConstants.RemoveAll();
}

bool TCompiler::GetPrefixOper(int lexem, TFunc& result) const
{
    return m_mapPrefixOpers.Lookup(lexem, result);
}

bool TCompiler::GetPostfixOper(int lexem, TFunc& result) const
{
    return m_mapPostfixOpers.Lookup(lexem, result);
}

bool TCompiler::GetFunction(const char* name, TFunc& result) const
{
    return m_mapFunctions.Lookup(NameKey(name, m_bFunctionIC), result);
}

bool TCompiler::GetConstant(const char* name, COleVariant& result) const
{
    return m_mapConstants.Lookup(NameKey(name, m_bFunctionIC), result);
}

const TCompiler::TPrototype* TCompiler::MatchArgs(const TFunc& entry, const TFuncPrototype& call) const
{
    const TPrototype* overload = entry.m_pProtos.get();
    while (overload && !overload->Accepts(call))
        overload = overload->m_pNext.get();
    return overload;
}

} // namespace CorvuCalc
