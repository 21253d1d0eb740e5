#include "corvu/calc/lex_analyzer_c.h"

#include <iterator>

namespace CorvuCalc {

namespace {

// Both lists follow the order of TLexem.
constexpr const char* kOperators[] = {"->", "++", "--", "<<", ">>", "<=",  ">=",  "!=", "==", "&&", "||",
                                      "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=", "^="};
constexpr const char* kKeywords[] = {"void", "bool",    "int",   "float",   "string", "return",
                                     "if",   "else",    "for",   "while",   "do",     "switch",
                                     "case", "default", "break", "continue"};
static_assert(std::size(kOperators) == lxAssignXor - lxArrow + 1);
static_assert(std::size(kKeywords) == lxContinue - lxTypeVoid + 1);

} // namespace

TLexAnalyzerCExpr::TLexAnalyzerCExpr()
{
    AddCharacterLexems("[]()*+-~!/%<>=&^|?:,");
    int code = lxArrow;
    for (const char* text : kOperators)
        AddLexem(text, code++);
}

void TLexAnalyzerCExpr::AddCharacterLexems(std::string_view characters)
{
    for (const char ch : characters)
        AddLexem(CString(ch), ch);
}

TLexAnalyzerCCode::TLexAnalyzerCCode()
{
    AddCharacterLexems("{};");
    int code = lxTypeVoid;
    for (const char* text : kKeywords)
        AddKeyword(text, code++);
}

bool TLexAnalyzerCCode::SkipComments()
{
    // Moving past a bare "//" would skip its line break too, and the next line would pass for the comment.
    if (m_pParser->TestSymbolNoMove("//"))
        m_pParser->SkipToEol();
    else if (m_pParser->TestSymbol("/*"))
        m_pParser->SkipTo("*/");
    else
        return false;
    return true;
}

} // namespace CorvuCalc
