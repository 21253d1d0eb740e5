#include "platform/cstring.h"
#include "platform/text_codec.h"

#include <QString>
#include <gtest/gtest.h>

TEST(String, ClipsRangesToTheText)
{
    const CString text = "abcde";
    EXPECT_EQ(text.Mid(3, 100), "de");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(9), "abcde");
    EXPECT_EQ(text.Find('a', 1), -1);
    EXPECT_EQ(CString(nullptr) + text + '!', "abcde!");
}

TEST(String, ReplacesWithoutScanningTheReplacement)
{
    CString text = "aXaa";
    text.Replace("a", "aa");
    EXPECT_EQ(text, "aaXaaaa");
}

TEST(String, FoldsAndTrimsAsciiOnly)
{
    EXPECT_EQ(CString(" \tCAFÉ\r\n").Trim().MakeLower(), "cafÉ");
    EXPECT_EQ(CString("JOB").CompareNoCase("job"), 0);
    EXPECT_EQ(CString("_").CompareNoCase("A"), -1);
    EXPECT_EQ(CString("é").CompareNoCase("z"), 1);
}

TEST(TextCodec, ConvertsUtf8BothWays)
{
    const CString text = "aé€😀";
    EXPECT_TRUE(Widen(text) == u"aé€😀");
    EXPECT_EQ(Narrow(Widen(text)), text);
    EXPECT_EQ(ToCString(ToQString(text)), text);
    EXPECT_EQ(Narrow(CStringW(char16_t(0xD83D))), "\uFFFD");
}

TEST(TextCodec, ReadsInvalidBytesAsWindows1252)
{
    EXPECT_EQ(Narrow(Widen("Caf\xE9 \x80")), "Café €");
    EXPECT_EQ(Widen("\xC0\xAF").GetLength(), 2) << "overlong";
    EXPECT_EQ(Widen("\xED\xA0\x80").GetLength(), 3) << "surrogate";
}

TEST(TextCodec, FindsACharacterCutAtTheEnd)
{
    EXPECT_EQ(IncompleteTailSize("a\xE2\x82"), 2);
    EXPECT_EQ(IncompleteTailSize("\xF0\x9F\x98"), 3);
    EXPECT_EQ(IncompleteTailSize("a€"), 0);
    EXPECT_EQ(IncompleteTailSize("a\x82"), 0);
}
