#include "corvu/calc/compiler.h"

#include "corvu/calc/func_manager.h"
#include "corvu/calc/id_manager.h"
#include "corvu/calc/lex_analyzer_c.h"
#include "corvu/calc/range_errors.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/res/calc_texts.h"

namespace CorvuCalc {

namespace {

/// The objects that live for one compilation.
struct TCompilation
{
    static constexpr bool kIgnoreCase = true;

    TCompilation(std::unique_ptr<TLexAnalyzer> analyzer, TIDManager* callersScope)
        : lex(std::move(analyzer)), state{lex.get(), &functions, callersScope ? callersScope : &ownScope}
    {}

    /// Reads the first lexem and runs the step. A fault of the text passes through locate on its way out.
    template <class Step, class Locate>
    auto Run(const char* text, int offset, Step step, Locate locate)
    {
        lex->Start(text, offset);
        try {
            lex->Next();
            return CorvuPrivate::WithMemoryMessage(step);
        } catch (const CorvuThread::CExcBreak&) {
            throw;
        } catch (Corvu::CExcMessage& exception) {
            locate(exception);
            throw;
        }
    }

    std::unique_ptr<TLexAnalyzer> lex;
    TFuncManager functions{kIgnoreCase};
    TIDManager ownScope{nullptr, kIgnoreCase};
    TCompiler::TCompilerState state;
};

} // namespace

TCompiler::~TCompiler() = default;

std::unique_ptr<TLexAnalyzer> TCompiler::CreateLexAnalyzer() const
{
    return std::make_unique<TLexAnalyzerCCode>();
}

void TCompiler::CompileCode(const char* text, TCalculator& program, TIDManager* scope) const
{
    TCompilation compilation(CreateLexAnalyzer(), scope);
    const TLexAnalyzer& lex = *compilation.lex;
    const auto statements = [&] {
        while (lex.m_nLexem != lxEnd)
            CompileOperator(program, compilation.state);
    };
    compilation.Run(text, 0, statements,
                    [&](auto& exception) { PrefixCompileException(exception, lex, true); });
}

TSimpleType TCompiler::CompileEmbeddedExpr(const char* text, int& offset, TCalculator& program,
                                           bool whole) const
{
    TCompilation compilation(CreateLexAnalyzer(), nullptr);
    TLexAnalyzer& lex = *compilation.lex;
    const auto expression = [&] {
        const TSimpleType type = CompileExpr(program, compilation.state, m_nMaxPriority);
        offset = lex.m_nPos;
        if (whole)
            lex.Test(lxEnd);
        return type;
    };
    return compilation.Run(text, offset, expression,
                           [&](auto& exception) { PrefixCompileException(exception, lex, false); });
}

TSimpleType TCompiler::CompileExpression(const char* text, TCalculator& program) const
{
    int offset = 0;
    return CompileEmbeddedExpr(text, offset, program, true);
}

TSimpleType TCompiler::CompileExpression(CorvuIO::TStringParserAbstract& parser, TCalculator& program,
                                         CString& expressionText) const
{
    const int start = parser.GetPos();
    int end = start;
    const TSimpleType type = CompileEmbeddedExpr(parser.GetInitPtr(), end, program, false);
    expressionText = CString(parser.GetInitPtr() + start, end - start);
    parser.SetPos(end);
    return type;
}

void TCompiler::PrefixCompileException(Corvu::CExcMessage& exception, const TLexAnalyzer& lex,
                                       bool lines) const
{
    using Corvu::IntToStr;
    using CorvuPrivate::AfxLibString;
    exception.Prefix(
        lines ? AfxLibString(IDS_LIB_SOURCE_LINE_COLUMN, IntToStr(lex.m_nLine), IntToStr(lex.m_nCol))
              : AfxLibString(IDS_LIB_SOURCE_POSITION, IntToStr(lex.m_nPos)));
}

} // namespace CorvuCalc
