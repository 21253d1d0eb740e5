#include "mirel/model/record/record_line.h"
#include "mirel/model/word_sum.h"

#include "platform/archive.h"
#include "platform/exception.h"
#include "platform/file.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

std::string ReadAll(std::string_view text)
{
    CArchive archive(text);
    CString lines, key, value;
    while (!ReadRecordLine(archive, key, value))
        lines += "[" + key + "=" + value + "]";
    return lines.Str();
}

TEST(RecordLine, ValuesStandInOneColumn)
{
    CArchive archive;
    WriteRecordLine(archive, 0, "Flexible");
    WriteRecordInt(archive, 2, "Due", 12);
    WriteRecordLine(archive, 0, "AKeyOfTwentyLetters_", "x");
    WriteRecordEnd(archive);
    EXPECT_EQ(archive.GetStored().Str(),
              "Flexible:\r\n  Due:                12\r\nAKeyOfTwentyLetters_:x\r\n\r\n");
}

TEST(RecordLine, Reading)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\r\n  Job:  A b \t\x1A\r\nDue 3", "[Job=A b][Due=3]"},
        {"Flexible\nSetup:\r\nJob", "[Flexible=][Setup=][Job=]"},
        {"Job : x", "[Job=: x]"},
        {"A:1\n:\nB:2", "[A=1]"},
        {"Job: Café\nJob: Печать", "[Job=Café][Job=Печать]"},
        {"\xEF\xBB\xBFShop: Job", "[Shop=Job]"},
        {"\xEF\xBB\xBF\r\nShop: Job", "[Shop=Job]"},
        {" \n", ""},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(ReadAll(text), lines);
}

TEST(WordSum, StoresAndChecksTheRestOfAFile)
{
    const Testing::TScratchFolder folder;
    CFile file(folder.Write("data", "\xFF\x01\x02\xF3"), CFile::modeRead);
    const auto readRest = [&](TWordSum check, bool store) {
        file.Seek(1);
        EXPECT_EQ(ReadWordSum(file, check, store), "\x01\x02\xF3");
        return check;
    };

    const TWordSum expected{3, 0x0201 + 0x00F3};
    EXPECT_EQ(readRest({}, true), expected);
    EXPECT_NO_THROW(readRest(expected, false));
    EXPECT_THROW(readRest({3, expected.sum + 1}, false), CFileException);
    EXPECT_THROW(readRest({4, expected.sum}, false), CFileException);
}

} // namespace
