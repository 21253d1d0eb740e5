#pragma once

#include "corvu/calc/lex_analyzer.h"

namespace CorvuCalc {

/// Knows the operators and brackets of expressions.
class TLexAnalyzerCExpr : public TLexAnalyzer
{
public:
    TLexAnalyzerCExpr();

protected:
    /// Makes each character a lexem whose code is the character's.
    void AddCharacterLexems(std::string_view characters);
};

/// Knows whole programs: also braces, semicolons, the keywords and both kinds of comment.
class TLexAnalyzerCCode : public TLexAnalyzerCExpr
{
public:
    TLexAnalyzerCCode();

protected:
    bool SkipComments() override;
};

} // namespace CorvuCalc
