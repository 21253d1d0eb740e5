#include "corvu/foundation/text/string_helpers.h"

#include "corvu/foundation/containers/string_search.h"
#include "corvu/foundation/text/clipboard.h"
#include "corvu/foundation/text/quoting.h"
#include "corvu/foundation/text/unique_names.h"

#include <gtest/gtest.h>

#include <map>

using namespace Corvu;

TEST(StringHelpers, ClassesAreAsciiAndTakeTheEmptyText)
{
    EXPECT_TRUE(IsDigit(""));
    EXPECT_TRUE(IsAlnumU("a_1") && !IsAlnum("a_1") && !IsAlphaU("a_1"));
    EXPECT_FALSE(IsAlpha("\xC3\xA9") || IsAscii("\xC3\xA9"));
    EXPECT_TRUE(IsStrictID("a1"));
    EXPECT_FALSE(IsStrictID("1a") || IsStrictID("") || IsStrictID(nullptr));
}

TEST(StringHelpers, PrefixesAndSuffixes)
{
    EXPECT_TRUE(StringStartsWith("abc", "") && StringEndsWith("abc", ""));
    EXPECT_FALSE(StringStartsWith("abc", "abcd") || StringEndsWith("abc", "abcd") ||
                 StringEndsWith("abc", "ab"));
    EXPECT_TRUE(StringStartsWithIC("abc", "AB") && StringEndsWithIC("abc", "BC"));
    EXPECT_FALSE(StringStartsWith("abc", "AB") || StringEndsWith("abc", "BC"));
}

TEST(StringHelpers, WordsAndFields)
{
    EXPECT_EQ(NormalizeWhitespace(" \ta  b\r\nc\v"), "a b c");
    EXPECT_EQ(CountTokens("a;;c;", ";"), 3);
    EXPECT_EQ(CountTokens("", ";"), 0);
    EXPECT_EQ(CountTokens("abc", ""), 1);
    EXPECT_EQ(GetTokenAt("a--b--c", "--", 1), "b");
    EXPECT_EQ(GetTokenAt("a;b;c", ";", 3), "");
    EXPECT_EQ(GetTokenAt("a;b;c", ";", -1), "");
}

TEST(StringHelpers, Mnemonics)
{
    EXPECT_TRUE(IsKeyHotInString("&File", 'f'));
    EXPECT_TRUE(IsKeyHotInString("A &&&b", 'B'));
    EXPECT_FALSE(IsKeyHotInString("Save &&Exit", 'e'));
    EXPECT_FALSE(IsKeyHotInString("a&&b&", '&'));
}

TEST(StringHelpers, CodePages)
{
    EXPECT_TRUE(EncodeString(kCodePageUtf8, "\xC3\xA9xyz", 3) == u"\u00E9x");
    EXPECT_TRUE(EncodeString(kCodePageWindows1252, "\xC3\x80") == u"\u00C3\u20AC");
    EXPECT_TRUE(EncodeString(kCodePageLatin1, "\xC3\x80") == u"\u00C3\x80");
    EXPECT_TRUE(EncodeString(kCodePageDefault, u"abc", 2) == u"ab");
}

TEST(Quoting, DoublesQuotesAndEscapesWildCards)
{
    EXPECT_EQ(QuoteString("a\"b'"), "\"a\"\"b'\"");
    EXPECT_EQ(QuoteStringSQL("it's 5%"), "'it''s 5%'");
    EXPECT_EQ(QuoteStringLike("50%_off[*"), "'50[%][_]off[[]*'");
    EXPECT_EQ(QuoteStringLikeAcc("%*?#"), "'%[*][?][#]'");
}

TEST(Quoting, RewritesAccessPatterns)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a*b?[!c]#", "'a%b_[^c][0-9]'"}, {"[ab", "'[ab]'"},         {"", "''"},
        {"[a!][[!]!", "'[a!][[!]!'"},     {"%[%*]'", "'[%][%*]'''"},
    };
    for (const auto& [access, standard] : cases)
        EXPECT_EQ(PrepareAccLike(access), standard);
}

TEST(UniqueNames, GoOnFromTheNamesNumber)
{
    CStringArray taken = {"Plan",    "Plan (1)",           "Plan (3)",      "Plan ()",
                          "Plan 3)", "Plan (99999999999)", "Job",           "Job7",
                          "Job8",    "Job2147483647",      "Job99999999999"};
    SortStrings(taken);
    const auto unique = [&](auto create, CString name) {
        create(name, taken);
        return name;
    };

    EXPECT_EQ(unique(CreateUniqueTitle, "plan"), "plan");
    EXPECT_EQ(unique(CreateUniqueTitle, "Plan"), "Plan (2)");
    EXPECT_EQ(unique(CreateUniqueTitle, "Plan ()"), "Plan (2)");
    EXPECT_EQ(unique(CreateUniqueTitle, "Plan (3)"), "Plan (4)");
    EXPECT_EQ(unique(CreateUniqueTitle, "Plan 3)"), "Plan 3) (1)");
    EXPECT_EQ(unique(CreateUniqueTitle, "Plan (99999999999)"), "Plan (99999999999) (1)");

    EXPECT_EQ(unique(CreateUniqueID, "Job"), "Job1");
    EXPECT_EQ(unique(CreateUniqueID, "Job7"), "Job9");
    EXPECT_EQ(unique(CreateUniqueID, "Job2147483647"), "Job2147483648");
    EXPECT_EQ(unique(CreateUniqueID, "Job99999999999"), "Job999999999991");
}

namespace {

/// Answers only every second read.
class TBusyClipboard : public TClipboard
{
public:
    void Write(const TMemoryBlock& block, bool empty, TClipFormat format) override
    {
        if (empty)
            m_blocks.clear();
        m_blocks[format] = block;
    }
    TMemoryBlock Read(TClipFormat format) override
    {
        return ++m_reads % 2 == 0 ? m_blocks[format] : TMemoryBlock();
    }

private:
    std::map<TClipFormat, TMemoryBlock> m_blocks;
    int m_reads = 0;
};

} // namespace

TEST(Clipboard, ReadsBackOnTheSecondTry)
{
    EXPECT_EQ(ReadClipboardString(), "");

    TBusyClipboard clipboard;
    TClipboard* previous = SetClipboard(&clipboard);
    WriteClipboardBlock(AllocString("\xE2\x82\xAC", true), true, TClipFormat::UnicodeText);
    WriteClipboardString("plain", false);
    EXPECT_TRUE(ReadClipboardStringW() == u"\u20AC");
    EXPECT_EQ(ReadClipboardString(), "plain");
    EXPECT_EQ(ReadClipboardString(TClipFormat::RichText), "");
    SetClipboard(previous);
}
