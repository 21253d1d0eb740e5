#include "corvu/foundation/io/file_parser.h"

#include "platform/file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/thrown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CorvuIO;
using CorvuThread::CThread;
using Testing::ThrownText;

namespace {

using TSegments = std::vector<std::string>;

const std::string kMark = "\xEF\xBB\xBF";

/// A file of which only the first bytes can be read.
class TFailingFile : public CFile
{
public:
    using CFile::CFile;
    std::size_t Read(void* buffer, std::size_t size) override
    {
        if (GetPosition() > 0)
            Corvu::ThrowMessage("disk error");
        return CFile::Read(buffer, size);
    }
};

class FileParser : public testing::Test
{
protected:
    CFile Open(const std::string& bytes) { return CFile(m_folder.Write("in", bytes), CFile::modeRead); }

    template <class Parser, class... Arguments>
    TSegments Cut(const std::string& bytes, Arguments... arguments)
    {
        CFile file = Open(bytes);
        Parser parser(file, arguments...);
        // No text has more segments than bytes and one, so a reader that never ends fails here at once.
        TSegments segments;
        while (!parser.IsEof() && segments.size() <= bytes.size())
            segments.emplace_back(parser.GetNext().GetString());
        EXPECT_TRUE(parser.IsEof());
        EXPECT_EQ(parser.GetPosition(), std::ssize(bytes));
        EXPECT_EQ(ThrownText([&] { parser.GetNext(); }), "reading past the end of file");
        return segments;
    }

    Testing::TScratchFolder m_folder;
};

} // namespace

TEST_F(FileParser, CutsLines)
{
    const std::string half(5000, 'x');
    const std::string manyBlocks(100'000, 'x');
    const std::string upToBlockEnd(TTextParser::DefBlockSize - 17, 'x');
    const std::pair<std::string, TSegments> cases[] = {
        {"", {}},
        {kMark, {}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\n\rb\r\n", {"a", "b", ""}},
        {upToBlockEnd + "\r\nb", {upToBlockEnd, "b"}},
        {manyBlocks + "\na\nb", {manyBlocks, "a", "b"}},
        {kMark + "a\r\n" + half + '\0' + half + "\r\n", {"a", half + ' ' + half, ""}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(Cut<TTextParser>(bytes), lines);
}

TEST_F(FileParser, CutsAtADelimiterWithAnyBlockSize)
{
    for (const int blockSize : {0, 16, 18, 4096})
        EXPECT_EQ(Cut<TFileParser>("a--b-c--d", "--", blockSize), (TSegments{"a", "b-c", "d"})) << blockSize;
    EXPECT_EQ(Cut<TFileParser>("a--b", ""), TSegments{"a--b"});
}

TEST_F(FileParser, RestartsAnywhereInTheText)
{
    CFile file = Open(kMark + "one\ntwo\n");
    TTextParser parser(file);
    EXPECT_EQ(parser.GetPosition(), 3);
    parser.SetPosition(100);
    EXPECT_TRUE(parser.IsEof());
    parser.SetPosition(8);
    EXPECT_STREQ(parser.GetNext(), "wo");
    parser.SetPosition(0);
    EXPECT_STREQ(parser.GetNext(), "one");
    EXPECT_EQ(parser.GetPosition(), 7);
}

// Each parser is destroyed while its reader is still busy. A reader that outlived a concrete parser's part
// would call its functions on a destroyed object, which the thread sanitizer reports every time.
TEST_F(FileParser, CanBeDestroyedAtOnce)
{
    CFile file = Open(std::string(100'000, 'x'));
    for (int i = 0; i < 50; ++i) {
        TTextParser{file};
        TFileParser{file, "--", 20};
    }
}

TEST_F(FileParser, AReadErrorReachesTheConsumer)
{
    TFailingFile file(m_folder.Write("in", "a\nb"), CFile::modeRead);
    TTextParser parser(file);
    EXPECT_STREQ(parser.GetNext(), "a");
    EXPECT_EQ(ThrownText([&] { parser.GetNext(); }), "error while reading the file");
    EXPECT_EQ(ThrownText([&] { parser.SetPosition(0); }), "error while reading the file");
}

TEST_F(FileParser, AStopRequestLosesNoLine)
{
    CFile file = Open("a\nb");
    TTextParser parser(file);
    CThread::GetCurrent().StopNoWait();
    EXPECT_THROW(parser.GetNext(), CorvuThread::CExcBreak);
    EXPECT_STREQ(parser.GetNext(), "a");
}
