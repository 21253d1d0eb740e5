#include "platform/archive.h"
#include "platform/exception.h"
#include "platform/safe_file.h"
#include "tests/support/disk_log.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;
using Testing::TScratchFolder;

TEST(File, ReportsThePathAndTheReason)
{
    const TScratchFolder folder;
    EXPECT_THAT(
        [&] { CFile(folder.PathOf("none.job"), CFile::modeRead); },
        testing::ThrowsMessage<CFileException>("No such file or directory: " + folder.PathOf("none.job")));
    EXPECT_THROW(CFile(folder.PathOf(""), CFile::modeRead), CFileException);
    EXPECT_THROW(CFile("/dev/full", CFile::modeWrite).Write("x", 1), CFileException);
}

TEST(File, DoesNotEmptyAFileThatAnotherHolds)
{
    const TScratchFolder folder;
    const CString path = folder.Write("held", "data");
    const CFile reader(path, CFile::modeRead | CFile::shareDenyWrite);
    EXPECT_TRUE(CFile().Open(path, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_FALSE(CFile().Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    EXPECT_EQ(folder.Read("held"), "data");
}

TEST(SafeFile, ReplacesTheOldFileOnlyOnCommit)
{
    const TScratchFolder folder;
    const auto mode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder.Write("plan", "old"), mode);
    fs::create_symlink("plan", folder.PathOf("link"));

    CSafeFile(folder.PathOf("link")).Write("lost", 4);
    EXPECT_EQ(folder.Read("plan"), "old");

    CSafeFile file(folder.PathOf("link"));
    file.Write("new", 3);
    file.Commit();
    EXPECT_EQ(folder.Read("plan"), "new");
    EXPECT_EQ(fs::status(folder.PathOf("plan")).permissions(), mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);

    // A folder that has taken the file's place since cannot be replaced.
    CSafeFile blocked(folder.PathOf("plan"));
    fs::remove(folder.PathOf("plan"));
    fs::create_directory(folder.PathOf("plan"));
    EXPECT_THROW(blocked.Commit(), CFileException);
}

TEST(SafeFile, PutsTheFileOnTheDiskBeforeItTakesThePlaceAndTheNewNameAfter)
{
    const TScratchFolder folder;
    folder.Write("plan", "old");
    const Testing::TDiskLog disk(folder.Path());
    CSafeFile file(folder.PathOf("plan"));
    file.Write("new", 3);
    file.Commit();
    EXPECT_EQ(disk.Describe(folder.PathOf("plan")),
              "flush new file aside|rename new file to target|flush folder");
}

TEST(SafeFile, CountsTheFolderAsFlushedOnlyWhereItMayNotBeReadOrHasNothingToFlush)
{
    // The new file has taken its place either way; only the refusals that say so leave it unreported.
    for (const Testing::TFolderRefusal& test : Testing::FolderRefusals()) {
        const TScratchFolder folder;
        folder.Write("plan", "old");
        Testing::TDiskLog disk(folder.Path());
        (disk.*test.refuse)(test.error);
        CSafeFile file(folder.PathOf("plan"));
        file.Write("new", 3);
        const std::string reason = std::generic_category().message(test.error);
        std::string thrown;
        try {
            file.Commit();
        } catch (const CFileException& e) {
            thrown = e.what();
        }
        EXPECT_EQ(thrown, test.flushed ? "" : reason + ": " + folder.PathOf("plan"));
        EXPECT_EQ(folder.Read("plan"), "new") << reason;
        EXPECT_EQ(disk.Describe(folder.PathOf("plan")), test.steps) << reason;
    }
}

TEST(SafeFile, SavesIntoAFolderThatMayNotBeRead)
{
    const Testing::TOrdinaryUser user;
    const TScratchFolder folder;
    folder.Write("plan", "old");
    fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::owner_exec);
    EXPECT_NO_THROW({
        CSafeFile file(folder.PathOf("plan"));
        file.Write("new", 3);
        file.Commit();
    });
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(folder.Read("plan"), "new");
}

TEST(SafeFile, LeavesNothingBehindWhenItsWriterIsKilled)
{
    const TScratchFolder folder;
    folder.Write("plan", "old");
    const int probe = open(folder.Path().c_str(), O_TMPFILE | O_RDWR, 0600);
    if (probe < 0)
        GTEST_SKIP() << "this file system keeps no files without a name";
    close(probe);

    const pid_t writer = fork();
    if (writer == 0) {
        CSafeFile file(folder.PathOf("plan"));
        file.Write("new", 3);
        file.Flush();
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(folder.Read("plan"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Archive, CarriesBytesAcrossItsBlocks)
{
    const TScratchFolder folder;
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += static_cast<char>(i * 7 - 1);

    CFile file(folder.PathOf("bytes"), CFile::modeCreate | CFile::modeReadWrite);
    CArchive output(file, CArchive::store);
    for (const char byte : bytes)
        output.Write(&byte, 1);
    output.Flush();

    file.SeekToBegin();
    CArchive input(file, CArchive::load);
    for (const unsigned char byte : bytes)
        ASSERT_EQ(input.ReadByte(), byte);
    EXPECT_EQ(input.ReadByte(), -1);
}
