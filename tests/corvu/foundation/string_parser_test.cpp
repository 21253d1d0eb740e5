#include "corvu/foundation/text/string_parser.h"

#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/foundation/text/undefined.h"
#include "tests/support/thrown_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace CorvuIO;
using Testing::ThrownText;

namespace {

using TFields = std::vector<std::string>;

TFields ReadAll(TStringTokenizerAbstract&& tokenizer)
{
    TFields fields;
    while (!tokenizer.IsEof())
        fields.push_back(tokenizer.ReadStr().Str());
    return fields;
}

} // namespace

TEST(StringParser, FailuresNameWhatWasExpected)
{
    const struct
    {
        const char* text;
        void (*read)(TStringParser&);
        const char* message;
        int stop;
    } cases[] = {
        {"", [](auto& p) { p.ReadInt(); }, "integer expected", 0},
        {"- 5", [](auto& p) { p.ReadInt(); }, "integer expected", 1},
        {"2147483648", [](auto& p) { p.ReadInt(); }, "integer too large", 10},
        {"4294967296", [](auto& p) { p.ReadUint(); }, "unsigned integer too large", 9},
        {"g", [](auto& p) { p.ReadHex(); }, "hexadecimal expected", 0},
        {".x", [](auto& p) { p.ReadDouble(); }, "number expected", 1},
        {"50", [](auto& p) { p.ReadPercentage(true); }, "\"%\" expected", 2},
        {"5", [](auto& p) { p.ReadPM(); }, "plus or minus expected", 0},
        {"_", [](auto& p) { p.ReadAlnum(); }, "alphanumeric character expected", 0},
        {"a", [](auto& p) { p.ReadQuotedStr(); }, "Quote expected", 0},
        {"\"a\"\"", [](auto& p) { p.ReadQuotedStr(); }, "missing closing quote", 4},
        {"x", [](auto& p) { p.TestEofHard(); }, "extra characters", 0},
        {"x", [](auto& p) { p.TestSymbolHard("\t"); }, "TAB expected", 0},
        {"x", [](auto& p) { p.TestSymbolHard("\r\n"); }, "EOL expected", 0},
        {"x",
         [](auto& p) {
             p.TestSymbolArrayHard(CStringArray{"a", "b"});
         },
         "expected one of: \"a\" \"b\"", 0},
    };
    for (const auto& c : cases) {
        TStringParser parser(c.text);
        EXPECT_EQ(ThrownText([&] { c.read(parser); }), c.message);
        EXPECT_EQ(parser.GetPos(), c.stop) << c.message;
    }
}

TEST(StringParser, RealsStopWhereTheNumberEnds)
{
    const struct
    {
        const char* text;
        double value;
        const char* rest;
    } cases[] = {
        {"1.5e3", 1500, ""},  {"-.5", -0.5, ""}, {"5.x", 5, "x"},      {"25E-1;", 2.5, ";"},
        {"2e", 2, "e"},       {"2e+", 2, "e+"},  {"1e400", 1, "e400"}, {"1e99999999999", 1, "e99999999999"},
        {"0.3", 3 * 0.1, ""},
    };
    for (const auto& c : cases) {
        TStringParser parser(c.text);
        EXPECT_EQ(parser.ReadDouble(), c.value) << c.text;
        EXPECT_EQ(parser.ReadFinal(), c.rest);
    }
}

TEST(StringParser, TheEaterSkipsSpaceAfterEveryRead)
{
    TStringSpacer parser(" abc :\t12 ? 50 % 20 \"a\"\"b\" - x,y z ");
    EXPECT_EQ(parser.ReadAlnum(), "abc");
    parser.TestSymbolHard(":");
    EXPECT_EQ(parser.ReadInt(), 12);
    EXPECT_TRUE(CorvuMath::IsNan(parser.ReadPercentageNan(true)));
    EXPECT_EQ(parser.ReadPercentage(true), 0.5);
    EXPECT_EQ(parser.ReadPercentage(false), 0.2);
    EXPECT_EQ(parser.ReadQuotedStr(), "a\"b");
    EXPECT_FALSE(parser.ReadPM());
    {
        const TStringParserGeneral::TEaterManipulator keepSpace(parser, false);
        EXPECT_EQ(parser.ReadToSpace(), "x,y");
        EXPECT_EQ(parser.GetCurrent(), ' ');
    }
    EXPECT_EQ(parser.ReadExact(1), "z");
    EXPECT_TRUE(parser.IsEof());
    EXPECT_EQ(parser.ReadQuotedStr(), "");
}

TEST(StringParser, PositionsOutsideTheTextAreTheEnd)
{
    TStringParser parser("a b");
    parser.SetEater(true);
    parser.Next();
    EXPECT_EQ(parser.GetCurrent(), ' ');
    parser.Skip(INT_MAX);
    EXPECT_TRUE(parser.IsEof());
    parser.Skip(-1);
    EXPECT_EQ(parser.ReadExact(5), "b");
    parser.SetPos(-1);
    EXPECT_EQ(parser.GetPos(), 3);
}

TEST(StringParser, SymbolsAndSearches)
{
    TStringParser parser("<=3 END;a+b--cXXd");
    const char* const operators[] = {">", "<", "<=", nullptr};
    EXPECT_EQ(parser.TestSymbolArray(operators), 1);
    EXPECT_EQ(parser.TestSymbolArray(operators), -1);
    EXPECT_EQ(parser.FindFirst(" "), "=3");
    EXPECT_FALSE(parser.TestSymbol("end"));
    {
        const TStringParserAbstract::TCaseManipulator anyCase(parser, true);
        EXPECT_TRUE(parser.TestSymbol("end"));
        EXPECT_EQ(parser.FindFirst(false, "-", "+", "", ";"), ";a");
        EXPECT_EQ(parser.FindFirst(true, "--", "-"), "+b");
        EXPECT_EQ(parser.FindFirstDelim("x"), "c");
    }
    EXPECT_EQ(parser.FindFirstNot("x"), "");
    EXPECT_EQ(parser.FindFirstNot("X"), "XX");
    EXPECT_EQ(parser.FindFirst("absent"), "d");
    EXPECT_TRUE(parser.IsEof());
}

TEST(StringTokenizer, ATrailingSeparatorAddsNoField)
{
    EXPECT_EQ(ReadAll(TStringTokenizer(";a;; b;", ';')), (TFields{"", "a", "", " b"}));
    EXPECT_EQ(ReadAll(TStringTokenizer("", ';')), TFields{});
    EXPECT_EQ(ReadAll(TStringTokenizerAlt("C:/dir\\file/", ":/\\")), (TFields{"C", "", "dir", "file"}));
    EXPECT_EQ(ReadAll(TStringTokenizerStr("a--b-c----", "--")), (TFields{"a", "b-c", ""}));
    EXPECT_EQ(ReadAll(TStringTokenizerText("a\r\nb\n\nc\n\r\rd\r\n")), (TFields{"a", "b", "", "c", "", "d"}));
}

TEST(StringTokenizer, RemembersTheLastSeparator)
{
    TStringTokenizerAlt path("a/b", ":/");
    path.ReadStr();
    EXPECT_EQ(path.GetLastSeparator(), '/');
    path.ReadStr();
    EXPECT_EQ(path.GetLastSeparator(), '\0');

    TStringTokenizerText lines("a\r\nb");
    lines.ReadStr();
    EXPECT_STREQ(lines.GetLastSeparator(), "\r\n");
    lines.ReadStr();
    EXPECT_STREQ(lines.GetLastSeparator(), "");
}

TEST(StringTokenizer, TypedReadsConsumeTheSeparator)
{
    TStringTokenizer fields("12;50%;;1e2;\"a;b\";c;1,234.5;abc;7", ';');
    EXPECT_FALSE(fields.SkipIfEmpty());
    EXPECT_EQ(fields.ReadInt(), 12);
    EXPECT_EQ(fields.ReadPercentage(true), 0.5);
    EXPECT_TRUE(fields.SkipIfEmpty());
    EXPECT_EQ(fields.ReadDouble(), 100);
    EXPECT_EQ(fields.ReadExcelStr(), "a;b");
    EXPECT_EQ(fields.ReadExcelStr(), "c");
    EXPECT_EQ(fields.NoCommasDouble(), 1234.5);
    EXPECT_TRUE(CorvuMath::IsNan(fields.NoCommasDouble()));
    EXPECT_EQ(fields.ReadInt(), 7);
    EXPECT_TRUE(fields.IsEof());

    EXPECT_EQ(ThrownText([] { TStringTokenizer("12x", ';').ReadInt(); }), "\";\" expected");
    EXPECT_EQ(ThrownText([] { TStringTokenizerStr("12-", "--").ReadInt(); }), "\"--\" expected");
    EXPECT_EQ(ThrownText([] { TStringTokenizerAlt("5x", ",;").ReadInt(); }), "separating character missing");
    EXPECT_EQ(ThrownText([] { TStringTokenizerText("5 ").ReadInt(); }), "separating character missing");
}
