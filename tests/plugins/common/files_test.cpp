#include "plugins/common/numbers.h"
#include "plugins/common/tokens.h"
#include "plugins/common/whole_file.h"
#include "tests/support/disk_log.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <system_error>

namespace PluginCommon {
namespace {

using TTokens = std::vector<std::optional<std::string>>;

TTokens TokensOf(const std::string& text, std::size_t longest)
{
    std::istringstream file(text);
    TTokens tokens;
    do
        tokens.push_back(ReadToken(file, longest));
    while (tokens.back() && !tokens.back()->empty());
    return tokens;
}

TEST(PluginTokens, AreBoundedRunsBetweenWhiteSpace)
{
    EXPECT_EQ(TokensOf(" \tKey:\r\nWkc000;3;A\v\fend", 10), (TTokens{"Key:", "Wkc000;3;A", "end", ""}));
    EXPECT_EQ(TokensOf("\xC3\xA9t\xC3\xA9\xA0x", 10), (TTokens{"\xC3\xA9t\xC3\xA9\xA0x", ""}));
    EXPECT_EQ(TokensOf("four fives", 4), (TTokens{"four", std::nullopt}));
    EXPECT_EQ(TokensOf("", 4), (TTokens{""}));
}

TEST(PluginNumbers, MakeUpTheWholeText)
{
    EXPECT_EQ(ParseNumber<int>("-17"), -17);
    EXPECT_EQ(ParseNumber<int>("2147483647"), 2147483647);
    for (const char* text : {"", " 5", "5 ", "+5", "5x", "0x10", "2147483648", "1.5"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    EXPECT_EQ(ParseNumber<double>("-0.25"), -0.25);
    EXPECT_EQ(ParseNumber<double>("1e3"), 1000.0);
    EXPECT_EQ(ParseNumber<double>("0,5"), std::nullopt);
}

TEST(PluginWholeFile, ReplacesAFileOrLeavesItAsItWas)
{
    const Testing::TScratchFolder folder;
    folder.Write("result", "old");
    ASSERT_TRUE(ReplaceFile(folder.PathOf("result"), "new"));
    EXPECT_EQ(folder.Read("result"), "new");

    folder.Write("in the way/file", "");
    EXPECT_FALSE(ReplaceFile(folder.PathOf("in the way"), "new"));
    EXPECT_FALSE(ReplaceFile(folder.PathOf("no folder/result"), "new"));
    EXPECT_TRUE(folder.Has("in the way/file"));
    {
        Testing::TDiskLog disk(folder.Path());
        disk.RefuseFileFlush(EIO);
        EXPECT_FALSE(ReplaceFile(folder.PathOf("result"), "newer"));
    }
    EXPECT_EQ(folder.Read("result"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
        << "nothing is left beside the files";
}

TEST(PluginWholeFile, PutsTheFileOnTheDiskBeforeItTakesThePlaceAndTheNewNameAfter)
{
    const Testing::TScratchFolder folder;
    folder.Write("result", "old");
    const Testing::TDiskLog disk(folder.Path());
    ASSERT_TRUE(ReplaceFile(folder.PathOf("result"), "new"));
    EXPECT_EQ(disk.Describe(folder.PathOf("result")),
              "flush new file aside|rename new file to target|flush folder");
}

TEST(PluginWholeFile, CountsTheFolderAsFlushedOnlyWhereItMayNotBeReadOrHasNothingToFlush)
{
    // The new file has taken its place either way; only the refusals that say so leave it unreported.
    for (const Testing::TFolderRefusal& test : Testing::FolderRefusals()) {
        const Testing::TScratchFolder folder;
        folder.Write("result", "old");
        Testing::TDiskLog disk(folder.Path());
        (disk.*test.refuse)(test.error);
        const std::string reason = std::generic_category().message(test.error);
        EXPECT_EQ(ReplaceFile(folder.PathOf("result"), "new"), test.flushed) << reason;
        EXPECT_EQ(folder.Read("result"), "new") << reason;
        EXPECT_EQ(disk.Describe(folder.PathOf("result")), test.steps) << reason;
    }
}

TEST(PluginWholeFile, SavesIntoAFolderThatMayNotBeRead)
{
    const Testing::TOrdinaryUser user;
    const Testing::TScratchFolder folder;
    folder.Write("result", "old");
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(ReplaceFile(folder.PathOf("result"), "new"));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.Read("result"), "new");
}

} // namespace
} // namespace PluginCommon
