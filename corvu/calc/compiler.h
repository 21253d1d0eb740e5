#pragma once

#include "corvu/calc/calc_data.h"
#include "corvu/calc/func_prototype.h"
#include "corvu/foundation/containers/smart_map.h"

#include <initializer_list>
#include <memory>

namespace Corvu {
class CExcMessage;
}
namespace CorvuGui {
class TSuperText;
}
namespace CorvuIO {
class TStringParserAbstract;
}

namespace CorvuCalc {

class TCalculator;
class TFuncManager;
class TIDManager;
class TLexAnalyzer;

/// Compiles the calculator language, in one pass, into commands that it appends to a TCalculator.
/// A faulty text throws a CExcMessage that begins with the place; the commands made until then stay.
///
/// Operators, functions and constants are entries of tables, which a derived compiler may change; it may
/// also replace single steps. Threads may share a compiler whose tables no longer change.
class TCompiler
{
public:
    static constexpr TSimpleType stpV{etVoid, tmValue}, stpVRef{etVoid, tmReference},
        stpVArray{etVoid, tmArray};
    static constexpr TSimpleType stpB{etBool, tmValue}, stpBRef{etBool, tmReference},
        stpBArray{etBool, tmArray};
    static constexpr TSimpleType stpI{etInt, tmValue}, stpIRef{etInt, tmReference}, stpIArray{etInt, tmArray};
    static constexpr TSimpleType stpF{etFloat, tmValue}, stpFRef{etFloat, tmReference},
        stpFArray{etFloat, tmArray};
    static constexpr TSimpleType stpS{etString, tmValue}, stpSRef{etString, tmReference},
        stpSArray{etString, tmArray};

    enum TTypeOper : int {
        toUnary, ///< has no right operand
        toLeft,  ///< binary, grouping to the left
        toRight, ///< binary, grouping to the right
        toChain, ///< a run of the operator is one call with all the operands
    };

    /// One overload of an operator or a function.
    struct TPrototype : TFuncPrototype
    {
        TCalcData::TOperation m_pfnProc = nullptr; ///< null leaves the operand as it is
        std::shared_ptr<const TPrototype> m_pNext; ///< the next older overload
    };

    /// An operator or a built-in function.
    struct TFunc
    {
        int m_nPriority = 0; ///< 1 binds tightest
        TTypeOper m_typeOper = toUnary;
        std::shared_ptr<const TPrototype> m_pProtos; ///< the newest overload, which is tried first
    };

    /// What the steps of one compilation hand down to each other.
    struct TCompilerState
    {
        TLexAnalyzer* m_pLex = nullptr;
        TFuncManager* m_pFM = nullptr;
        TIDManager* m_pIDM = nullptr;
        int m_nDepth = 0; ///< how deep the descent is
    };

    TCompiler();
    virtual ~TCompiler();

    /// Compiles a program. It sees the variables of the caller's scope, if one is given, and adds its own
    /// top-level variables to it. Its functions are known to this one text only.
    virtual void CompileCode(const char* text, TCalculator& program, TIDManager* scope = nullptr) const;

    /// Compiles a text that is one expression, without variables, and returns its type.
    TSimpleType CompileExpression(const char* text, TCalculator& program) const;
    /// Compiles the expression at the parser's position and moves the parser to the lexem after it.
    /// expressionText gets all that lay between.
    TSimpleType CompileExpression(CorvuIO::TStringParserAbstract& parser, TCalculator& program,
                                  CString& expressionText) const;

    /// Appends a source text, faulty or not, to a formatted text, lexem by lexem through AppendSuperText.
    void CreateSuperText(const char* text, CorvuGui::TSuperText& result) const;

protected:
    // The tables. Lexems are given by their codes. Where they need not throw, adding replaces an entry with
    // all its overloads and deleting ignores a missing one.

    void AddPrefixOper(int lexem, int priority, bool throwIfDuplicate = true);
    void AddPostfixOper(int lexem, int priority, TTypeOper type, bool throwIfDuplicate = true);
    void AddPrefixOperProc(int lexem, const TFuncPrototype& prototype, TCalcData::TOperation operation);
    void AddPostfixOperProc(int lexem, const TFuncPrototype& prototype, TCalcData::TOperation operation);
    void DelPrefixOper(int lexem, bool throwIfMissing = true);
    void DelPostfixOper(int lexem, bool throwIfMissing = true);
    void ClearOpers();

    void AddFunction(const char* name, int priority = kNoPriority, bool throwIfDuplicate = true);
    void AddFunctionProc(const char* name, const TFuncPrototype& prototype, TCalcData::TOperation operation);
    /// Adds a new function with its first overload.
    void AddFunctionAndProc(const char* name, const TFuncPrototype& prototype,
                            TCalcData::TOperation operation);
    void DelFunction(const char* name, bool throwIfMissing = true);
    void ClearFunctions();

    void AddConstant(const char* name, const COleVariant& value, bool throwIfDuplicate = true);
    void DelConstant(const char* name, bool throwIfMissing = true);
    void ClearConstants();

    /// Whether the names of functions and constants ignore case. Entries already made keep their keys.
    bool GetFunctionIC() const { return m_bFunctionIC; }
    void SetFunctionIC(bool ignoreCase) { m_bFunctionIC = ignoreCase; }
    /// The level of a full expression.
    int GetMaxPriority() const { return m_nMaxPriority; }
    /// The level of an item in a list with commas.
    int GetCommaPriority() const { return m_nCommaPriority; }

    virtual bool GetPrefixOper(int lexem, TFunc& result) const;
    virtual bool GetPostfixOper(int lexem, TFunc& result) const;
    virtual bool GetFunction(const char* name, TFunc& result) const;
    virtual bool GetConstant(const char* name, COleVariant& result) const;
    /// The newest overload that accepts the call's arguments, or null.
    virtual const TPrototype* MatchArgs(const TFunc& entry, const TFuncPrototype& call) const;

    // Expressions. Each step starts at the current lexem and returns the type of the one value that its
    // commands leave on the stack.

    /// A literal, a variable, a constant or a call.
    virtual TSimpleType CompileIDNum(TCalculator& program, TCompilerState& state) const;
    /// An operand: a prefix operator of that very level, or else an expression; at level 0, a primary.
    virtual TSimpleType CompileTerm(TCalculator& program, TCompilerState& state, int priority) const;
    /// The rest of an operation whose prefix operator has been read.
    virtual TSimpleType CompilePrefix(TCalculator& program, TCompilerState& state, int lexem,
                                      const TFunc& oper) const;
    /// The rest of an operation whose left operand and operator have been read.
    virtual TSimpleType CompilePostfix(TCalculator& program, TCompilerState& state, int lexem,
                                       const TFunc& oper, const TSimpleType& left) const;
    /// An expression with operators up to that level.
    virtual TSimpleType CompileExpr(TCalculator& program, TCompilerState& state, int priority) const;

    // Statements. Their commands leave the stack as high as they found it.

    /// Any one statement.
    virtual void CompileOperator(TCalculator& program, TCompilerState& state) const;
    /// Statements in braces, in the scope that the caller chose.
    void CompileBlock(TCalculator& program, TCompilerState& state) const;
    void CompileLoopBody(TCalculator& program, TCompilerState& state) const;
    /// A bool expression, whose value stays on the stack.
    void CompileCondition(TCalculator& program, TCompilerState& state) const;
    /// A statement that begins with a type name.
    void CompileVarDef(TCalculator& program, TCompilerState& state) const;
    /// A function from the parenthesis after its name on.
    void CompileFuncDef(TCalculator& program, TCompilerState& state, const char* name,
                        const TSimpleType& result) const;
    void CompileIf(TCalculator& program, TCompilerState& state) const;
    void CompileWhile(TCalculator& program, TCompilerState& state) const;
    void CompileDo(TCalculator& program, TCompilerState& state) const;
    void CompileFor(TCalculator& program, TCompilerState& state) const;
    void CompileSwitch(TCalculator& program, TCompilerState& state) const;

    /// Compiles the expression at the offset, which moves to the lexem after it. With whole, only the end of
    /// the text may follow.
    virtual TSimpleType CompileEmbeddedExpr(const char* text, int& offset, TCalculator& program,
                                            bool whole) const;
    /// Puts the current lexem's line and column, or else its offset, before the message.
    void PrefixCompileException(Corvu::CExcMessage& exception, const TLexAnalyzer& lex, bool lines) const;

    /// Appends one lexem with the blanks after it; blanks that open the text come as lxEnd. The default
    /// renders all lexems alike.
    virtual void AppendSuperText(const char* text, int from, int to, int lexem, const char* lexemText,
                                 CorvuGui::TSuperText& result) const;

    virtual std::unique_ptr<TLexAnalyzer> CreateLexAnalyzer() const;

    /// Whether "while", "for" and "switch" may carry a label for "break" and "continue" to name.
    bool m_bLoopLabels = false;

private:
    static constexpr int kNoPriority = -1;

    using TOperTable = Corvu::CSmartMap<int, int, TFunc, const TFunc&>;
    struct TOverload;
    using TOverloads = std::initializer_list<TOverload>;
    struct TSwitch;

    void PrivateAddOper(TOperTable& table, int lexem, const TFunc& oper, bool throwIfDuplicate);
    void PrivateAddOperProc(TOperTable& table, int lexem, const TFuncPrototype& prototype,
                            TCalcData::TOperation operation);
    void PrivateDelOper(TOperTable& table, int lexem, bool throwIfMissing);
    void InitCommaPriority();
    [[noreturn]] void ThrowForOper(unsigned messageId, int lexem) const;

    void DefinePostfix(int lexem, int priority, TTypeOper type, TOverloads overloads);
    void DefinePrefix(int lexem, TOverloads overloads);
    void DefineFunction(const char* name, TOverloads overloads);
    void DefineArithmetic();
    void DefineComparisons();
    void DefineLogic();
    void DefineAssignments();
    void DefinePrefixOperators();
    void DefineFunctions();

    TSimpleType CompileName(TCalculator& program, TCompilerState& state) const;
    TSimpleType CompileCall(TCalculator& program, TCompilerState& state, const char* name) const;
    TFuncPrototype CompileArguments(TCalculator& program, TCompilerState& state,
                                    const TFuncPrototype* formals) const;
    TSimpleType CompileConditional(TCalculator& program, TCompilerState& state, int priority,
                                   const TSimpleType& condition) const;
    TSimpleType CompileShortCircuit(TCalculator& program, TCompilerState& state, int lexem, int priority,
                                    TSimpleType operand) const;
    TSimpleType EmitPrefix(TCalculator& program, const TLexAnalyzer& lex, int lexem, const TFunc& oper,
                           const TSimpleType& operand) const;
    TSimpleType EmitPostfix(TCalculator& program, const TLexAnalyzer& lex, int lexem, const TFunc& oper,
                            const TFuncPrototype& operands) const;

    void CompileDroppedExpr(TCalculator& program, TCompilerState& state) const;
    void CompileScalarDef(TCalculator& program, TCompilerState& state, const TSimpleType& type) const;
    void CompileArrayDef(TCalculator& program, TCompilerState& state, const TSimpleType& element) const;
    void CompileInitialValue(TCalculator& program, TCompilerState& state, const TSimpleType& type,
                             bool fixesType) const;
    void CompileReturn(TCalculator& program, TCompilerState& state) const;
    void CompileLoopJump(TCalculator& program, TCompilerState& state) const;
    void CompileLoopCondition(TCalculator& program, TCompilerState& state) const;
    void CompileCase(TCalculator& program, TCompilerState& state, TSwitch& labels) const;
    CString ReadLabel(TLexAnalyzer& lex) const;

    bool m_bFunctionIC = true;
    int m_nMaxPriority = 0;
    int m_nCommaPriority = 0;
    TOperTable m_mapPostfixOpers; // the binary ones too
    TOperTable m_mapPrefixOpers;
    Corvu::CSmartMap<CString, const char*, TFunc, const TFunc&> m_mapFunctions;
    Corvu::CSmartMap<CString, const char*, COleVariant, const COleVariant&> m_mapConstants;
};

} // namespace CorvuCalc
