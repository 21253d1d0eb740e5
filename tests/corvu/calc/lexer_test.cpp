#include "corvu/calc/lex_analyzer_c.h"

#include "tests/corvu/calc/scripts.h"

#include <vector>

namespace {

using namespace CorvuCalc;
using namespace Testing;
using TCodes = std::vector<int>;

class TOpenAnalyzer : public TLexAnalyzerCCode
{
public:
    using TLexAnalyzer::AddKeyword;
    using TLexAnalyzer::AddLexem;
    using TLexAnalyzer::DelKeyword;
    using TLexAnalyzer::DelLexem;
    using TLexAnalyzer::SetKeywordIC;

    TCodes Read(const char* text)
    {
        TCodes codes;
        Start(text);
        for (SlackyNext(); m_nLexem != lxEnd; SlackyNext())
            codes.push_back(m_nLexem);
        return codes;
    }
};

TEST(Lexer, CutsTextIntoLexems)
{
    const std::pair<const char*, TCodes> cases[] = {
        {"a<<=b", {lxIdentifier, lxAssignShl, lxIdentifier}},
        {"a< <=b", {lxIdentifier, '<', lxLessEqual, lxIdentifier}},
        {"x.y .5 5. 12 1e+3", {lxIdentifier, '.', lxIdentifier, lxNumber, lxNumber, lxInteger, lxNumber}},
        {"If if _if1", {lxIdentifier, lxIf, lxIdentifier}},
        {"\"a\" \"b\";", {lxString, ';'}},
        {"a $ € 3x", {lxIdentifier, lxError, lxError, lxError, lxIdentifier}},
        {"\"open\n  b", {lxError, lxIdentifier}},
        {"a // c\n//  \nb /*/ */ c /* d",
         {lxIdentifier, lxComment, lxComment, lxIdentifier, lxComment, lxIdentifier, lxError}},
    };
    for (const auto& [text, codes] : cases)
        EXPECT_EQ(TOpenAnalyzer().Read(text), codes) << text;
}

TEST(Lexer, KnowsTheLineAndColumn)
{
    const struct
    {
        const char* text;
        int line, column;
    } cases[] = {
        {"a\r\nb", 2, 1}, {"a\n\rb", 2, 1},       {"a\n\nb", 3, 1},         {"\r\r a\r  b\n", 4, 3},
        {"a\n", 2, 1},    {"a /* \n */ b", 2, 5}, {"\"a\"\n\"a\" b", 2, 5}, {"a //\r\n\tb", 2, 2},
    };
    TLexAnalyzerCCode lex;
    for (const auto& [text, line, column] : cases) {
        lex.Start(text);
        lex.Next();
        lex.Next();
        EXPECT_EQ(std::pair(lex.m_nLine, lex.m_nCol), std::pair(line, column)) << text;
    }
}

TEST(Lexer, HasNothingAfterTheEnd)
{
    TLexAnalyzerCCode lex;
    lex.Start("0.3");
    lex.Next();
    EXPECT_EQ(lex.m_dNumber, 0.3);
    lex.Test(lxNumber);
    lex.Test(lxEnd);
    EXPECT_EQ(FailureOf([&] { lex.SlackyNext(); }), "End of file reached by Lexical Analyzer");
}

TEST(Lexer, TablesCanBeChanged)
{
    constexpr int kPower = 200;
    TOpenAnalyzer lex;
    EXPECT_EQ(lex.GetLexemText(kPower), "lexem 200");
    EXPECT_EQ(FailureOf([&] { lex.AddLexem("<", kPower); }), "Duplicate lexem \"<\"");
    EXPECT_EQ(FailureOf([&] { lex.DelLexem("**"); }), "Lexem \"**\" does not exist");
    EXPECT_EQ(FailureOf([&] { lex.AddKeyword("if", kPower); }), "Duplicate keyword if");
    EXPECT_EQ(FailureOf([&] { lex.DelKeyword("IF"); }), "Keyword IF does not exist");

    lex.AddLexem("**", kPower);
    lex.AddLexem("<", lxShl, false);
    lex.DelLexem("++");
    lex.SetKeywordIC(true);
    lex.DelKeyword("DO");
    EXPECT_EQ(lex.Read("*** < ++ WHILE do"), (TCodes{kPower, '*', lxShl, '+', '+', lxWhile, lxIdentifier}));
}

} // namespace
