#include "corvu/foundation/text/string_writer.h"

#include "corvu/foundation/text/string_spacer.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "tests/support/thrown_text.h"

#include <gtest/gtest.h>

using namespace CorvuIO;

TEST(StringWriter, WrapsAndIndents)
{
    TStringWriter writer(10, " ");
    writer.WriteSplit("aaaa  bbbb cc");
    writer.WriteNoDelim("cc");
    writer.NewLine();
    writer.Write("longer_than_a_line");
    writer.SetIndent(1);
    writer.SetIndenter('.');
    writer.Write("d");
    writer.NewLine();
    writer.Write("e");
    EXPECT_STREQ(writer.GetBuffer(), "aaaa bbbb\r\n  cccc\r\nlonger_than_a_line\r\n...d\r\n.e");
}

TEST(StringWriter, QuotesOnlyUnsafeWords)
{
    const char* const words[] = {"a_1@", "", "a b", "0123456789abcdef"};
    TStringWriter writer(15, " ");
    for (const char* word : words)
        writer.WriteSafeStr(word);
    EXPECT_STREQ(writer.GetBuffer(), "a_1@ \"\" \"a b\"\r\n  \"0123456789abcdef\"");

    TStringSpacer reader(writer.GetBuffer());
    for (const char* word : words)
        EXPECT_EQ(reader.ReadSafeStr(), word);
    EXPECT_TRUE(reader.IsEof());
}

TEST(StringWriter, Escapes)
{
    TStringWriter writer;
    writer.WriteCStr("\t\n\r\"\\\xC8");
    writer.Write("w=");
    writer.WriteCStrNoDelim(u"\u20AC\u00E9");
    EXPECT_STREQ(writer.GetBuffer(), R"("\t\n\"\\\xC8" w="\X20AC\xE9")");
}

TEST(StringWriter, EveryByteSurvivesInPiecesOfALine)
{
    CString bytes;
    for (int code = 1; code <= 255; ++code) {
        if (code != '\r' && code != '\n')
            bytes += static_cast<char>(code);
    }
    TStringWriter writer;
    writer.WriteCStr(bytes);
    EXPECT_EQ(TStringSpacer(writer.GetBuffer()).ReadCStr(), bytes);
    for (TStringTokenizerText lines(writer.GetBuffer()); !lines.IsEof();)
        EXPECT_LE(lines.ReadStr().GetLength(), 72);
}

TEST(StringWriter, ASurrogatePairSurvivesACut)
{
    // A wide character has 16 bits, as the four digits of \X allow.
    EXPECT_EQ(CStringW(u"\U0001F600").GetLength(), 2);
    TStringWriter writer(10, " ");
    writer.WriteCStr(u"\U0001F600");
    EXPECT_STREQ(writer.GetBuffer(), "\"\\XD83D\"\r\n  \"\\XDE00\"");
    EXPECT_TRUE(TStringSpacer(writer.GetBuffer()).ReadCStrW() == u"\U0001F600");
    EXPECT_EQ(TStringSpacer(writer.GetBuffer()).ReadCStr(), "\xF0\x9F\x98\x80");
}

TEST(StringSpacer, ReadsEscapes)
{
    TStringSpacer reader(R"("\n\x41\x00\q\X00E9" ;)");
    EXPECT_EQ(reader.ReadCStr(), "\r\nAq\xC3\xA9");
    EXPECT_EQ(reader.ReadSafeStr(), "");
    EXPECT_EQ(reader.GetCurrent(), ';');
}

TEST(StringSpacer, RefusesBrokenStrings)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Quote expected"},
        {"\"abc", "missing closing quote"},
        {"\"a\" \"", "missing closing quote"},
        {"\"\\x4", "missing closing quote"},
        {"\"a\\", "end of text after backslash"},
        {"\"\\xzz\"", "hexadecimal expected"},
        {"\"\\X", "hexadecimal expected"},
        {"\"a\tb\"", "special character in a string"},
        {"\"a\\\n\"", "special character in a string"},
        {"\"a\nb\"", "end-of-line in a string"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Testing::ThrownText([&] { TStringSpacer(c.first).ReadCStr(); }), c.second) << c.first;
}
