#include "corvu/foundation/text/string_buffer.h"

#include "platform/exception.h"
#include "platform/file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/thrown_text.h"

#include <gtest/gtest.h>

#include <climits>

using namespace CorvuIO;
using namespace std::string_literals;

TEST(StringBuffer, GrowsAndShrinksByItsStep)
{
    EXPECT_EQ(TStringBufferA(5).GetGrowBy(), 16);

    TStringBufferW buffer;
    buffer.AppendCh(u'x', 1023);
    EXPECT_EQ(buffer.GetAllocSize(), 1024);
    buffer += u'y';
    EXPECT_EQ(buffer.GetAllocSize(), 2048);

    EXPECT_EQ(Testing::ThrownText([&] { buffer.AppendCh(u'z', INT_MAX); }), "Out of memory");
    EXPECT_EQ(buffer.Find(u"xy"), 1022);

    buffer.SetGrowBy(100);
    EXPECT_EQ(buffer.GetAllocSize(), 1100);
    buffer.Empty();
    EXPECT_EQ(buffer.GetAllocSize(), 1100);
    buffer.Clear();
    EXPECT_EQ(buffer.GetAllocSize(), 100);
}

TEST(StringBuffer, TakesItsOwnText)
{
    TStringBufferA buffer(16);
    buffer = "0123456789";
    CString expected = "0123456789";
    for (int i = 0; i < 8; ++i) {
        buffer += buffer;
        expected += expected;
    }
    EXPECT_EQ(buffer.ToString(), expected);

    buffer = buffer.GetString();
    EXPECT_EQ(buffer.ToString(), expected);
    buffer = buffer.GetString() + buffer.GetLength() - 3;
    EXPECT_STREQ(buffer, "789");
}

TEST(StringBuffer, CopiesAreIndependent)
{
    TStringBufferA buffer(32);
    buffer = "abcdef";
    TStringBufferA copy(buffer);
    TStringBufferA assigned;
    assigned.AppendCh('x', 500);
    assigned = buffer;

    buffer.Delete(6, 1);
    buffer.Delete(2, 100);
    copy.Delete(1, 2);
    assigned.SetAt(0, 'A');
    EXPECT_STREQ(buffer, "ab");
    EXPECT_STREQ(copy, "adef");
    EXPECT_STREQ(assigned, "Abcdef");
    EXPECT_EQ(assigned.GetGrowBy(), 32);
}

TEST(StringBuffer, Searches)
{
    TStringBufferA buffer;
    buffer = "axbx";
    EXPECT_EQ(buffer.Find('x', 2), 3);
    EXPECT_EQ(buffer.Find('x', 5), -1);
    EXPECT_EQ(buffer.Find("bx"), 2);
    EXPECT_EQ(buffer.Find("", 4), -1);
    EXPECT_EQ(buffer.FindOneOf("ba", 1), 2);
}

TEST(StringBuffer, ConvertsTheOtherWidth)
{
    TStringBufferW wide;
    wide.Append("\xF0\x9F\x98\x80");
    EXPECT_EQ(wide.GetLength(), 2);
    wide.AppendDouble(-1.5, 3);

    TStringBufferA narrow;
    narrow.Append(wide);
    EXPECT_STREQ(narrow, "\xF0\x9F\x98\x80-1.5");
}

TEST(StringBuffer, WritesChunksOfHalfAStep)
{
    const Testing::TScratchFolder folder;
    CFile file(folder.PathOf("out"), CFile::modeCreate | CFile::modeWrite);
    TStringBufferW buffer;
    buffer.AppendCh(u'\u20AC', 511);
    buffer.WriteAndEmpty(file);
    EXPECT_EQ(file.GetLength(), 0);

    buffer += u'x';
    buffer.WriteAndEmpty(file);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(file.GetLength(), 511 * 3 + 1);
}

TEST(StringBuffer, ReadsWholeCharactersAndZerosAsBlanks)
{
    const Testing::TScratchFolder folder;
    CFile file(folder.Write("in", "a\0\xE2\x82\xAC\xF0\x9F\x98\x80\xE9"s), CFile::modeRead);
    TStringBufferW wide;
    while (wide.Read(file, 3) > 0) {
    }
    EXPECT_TRUE(wide.ToString() == u"a \u20AC\U0001F600\u00E9");
}

TEST(StringBuffer, AReadErrorLeavesTheText)
{
    const Testing::TScratchFolder folder;
    CFile writeOnly(folder.Write("in", "abc"), CFile::modeWrite);
    TStringBufferA narrow;
    narrow = "kept";
    EXPECT_THROW(narrow.Read(writeOnly, 3), CFileException);
    EXPECT_STREQ(narrow, "kept");
    EXPECT_EQ(TStringBufferW().Read(writeOnly, 3), 0);
}
