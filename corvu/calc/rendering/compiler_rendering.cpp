// Renders source text as formatted text.

#include "corvu/calc/compiler.h"

#include "corvu/calc/lex_analyzer.h"
#include "corvu/gui/supertext/super_text.h"

namespace CorvuCalc {

void TCompiler::CreateSuperText(const char* text, CorvuGui::TSuperText& result) const
{
    const std::unique_ptr<TLexAnalyzer> lex = CreateLexAnalyzer();
    lex->Start(text);
    lex->SlackyNext();
    if (lex->m_nPos > 0)
        AppendSuperText(text, 0, lex->m_nPos, lxEnd, "", result);

    while (lex->m_nLexem != lxEnd) {
        const int from = lex->m_nPos;
        const int lexem = lex->m_nLexem;
        const CString lexemText = lex->GetStr();
        lex->SlackyNext();
        AppendSuperText(text, from, lex->m_nPos, lexem, lexemText, result);
    }
}

void TCompiler::AppendSuperText(const char* text, int from, int to, int, const char*,
                                CorvuGui::TSuperText& result) const
{
    // As one piece, because a character may take several bytes.
    result.Add(CString(text + from, to - from).GetString());
}

} // namespace CorvuCalc
