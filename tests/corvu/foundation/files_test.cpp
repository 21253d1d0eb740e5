#include "corvu/foundation/io/file_killer.h"
#include "corvu/foundation/io/files.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/log.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/foundation/io/storage.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/threads/thread.h"
#include "platform/file_system.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace CorvuIO;
using Corvu::CExcMessage;
using Testing::TScratchFolder;

namespace {

TEST(Paths, AreCutAtSlashesOnly)
{
    const struct
    {
        const char *path, *folder, *name, *extension;
    } cases[] = {{"data/run 12:30.job", "data/", "run 12:30.job", ".job"},
                 {"a\\b.tar.gz", "", "a\\b.tar.gz", ".gz"},
                 {"/v1.0/Quarry", "/v1.0/", "Quarry", ""},
                 {"/", "/", "", ""}};
    for (const auto& expected : cases) {
        CString folder = expected.path;
        CString name;
        SplitPath(folder, folder, name);
        EXPECT_EQ(folder, expected.folder);
        EXPECT_EQ(name, expected.name);
        EXPECT_EQ(GetFileExtension(expected.path), expected.extension);
    }
}

TEST(Paths, FullPathsAreLexicalAndKeepTheirFinalSlash)
{
    EXPECT_EQ(GetFullPath("no/such/../file"), GetCurrentPath() + "no/file");
    const std::pair<const char*, const char*> cases[] = {
        {"/a//b/./", "/a/b/"}, {"/a/b/..", "/a"}, {"/..", "/"}, {"", ""}};
    for (const auto& [path, full] : cases)
        EXPECT_EQ(GetFullPath(path), full);
}

TEST(Paths, TitlesMustServeAsFileNames)
{
    EXPECT_NO_THROW(TestFileName("Shop (2) - final_1"));
    const std::pair<const char*, const char*> cases[] = {{nullptr, "Title cannot be empty"},
                                                         {"a ", "Title cannot start or end with whitespace"},
                                                         {"a.b*", "Title contains a restricted symbol '.'"},
                                                         {"café", "Title contains a restricted symbol 'é'"}};
    for (const auto& [title, message] : cases)
        EXPECT_THAT([&] { TestFileName(title); },
                    testing::ThrowsMessage<CExcMessage>(testing::StrEq(message)));
}

TEST(Folders, AreCreatedOneLevelAtATime)
{
    const TScratchFolder scratch;
    CString deep = scratch.PathOf("a/b");
    EXPECT_FALSE(CheckDirectory(deep, true));
    EXPECT_THROW(CheckDirectoryThrow(deep, true), CExcMessage);

    CString shallow = scratch.PathOf("a");
    EXPECT_FALSE(CheckDirectory(shallow, false));
    EXPECT_TRUE(CheckDirectory(shallow, true));
    EXPECT_EQ(shallow, CString(scratch.PathOf("a/")));

    CString file = scratch.Write("file", "");
    EXPECT_FALSE(CheckDirectory(file, true));
    EXPECT_GT(GetDiskSpace(deep), 0);
    EXPECT_EQ(GetDiskSpace("."), 0);
}

TEST(Folders, ThePrivateTemporaryFolderIsNeverOneThatOthersPrepared)
{
    const TScratchFolder scratch;
    const CString parent = scratch.Path().string();
    const CString usual = FileSystem::PrivateFolderIn(parent);
    EXPECT_EQ(FileSystem::PrivateFolderIn(parent), usual);

    fs::permissions(usual.Str(), fs::perms::all);
    const CString other = FileSystem::PrivateFolderIn(parent);
    EXPECT_NE(other, usual);
    EXPECT_EQ(fs::status(other.Str()).permissions(), fs::perms::owner_all);

    fs::remove(usual.Str());
    fs::create_directory_symlink(other.Str(), usual.Str());
    EXPECT_NE(FileSystem::PrivateFolderIn(parent), usual);
}

TEST(FileKiller, RemovesReadOnlyTreesAndFollowsNoLink)
{
    const Testing::TOrdinaryUser user;
    const TScratchFolder scratch;
    scratch.Write("outside/keep", "kept");
    scratch.Write("tree/locked/closed/back\\slash", "");
    fs::create_directory_symlink(scratch.PathOf("outside"), scratch.PathOf("tree/locked/link"));
    fs::create_directory_symlink(scratch.PathOf("outside"), scratch.PathOf("top"));
    fs::permissions(scratch.PathOf("tree/locked/closed"), fs::perms::none);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const char* name : {"outside", "tree/locked", "tree"})
        fs::permissions(scratch.PathOf(name), readOnly);

    for (const char* name : {"tree", "top/", "missing"}) {
        EXPECT_TRUE(KillDirectory(scratch.PathOf(name).c_str())) << name;
        EXPECT_FALSE(scratch.Has(name));
    }
    EXPECT_FALSE(KillDirectory(""));
    EXPECT_EQ(scratch.Read("outside/keep"), "kept");
    EXPECT_EQ(fs::status(scratch.PathOf("outside")).permissions(), readOnly);

    EXPECT_TRUE(ClearDirectory(scratch.PathOf("outside").c_str()));
    EXPECT_TRUE(fs::is_empty(scratch.PathOf("outside")));
}

TEST(FileKiller, ReportsRisingProgressAndCanBeStopped)
{
    struct TRecorder : TFileKiller
    {
        using TFileKiller::TFileKiller;
        void Callback(const char*, double fraction) override { fractions.push_back(fraction); }
        std::vector<double> fractions;
    };
    const TScratchFolder scratch;
    for (const char* name : {"tree/a/1", "tree/a/2", "tree/a/3", "tree/b"})
        scratch.Write(name, "");

    CorvuThread::CThread::GetCurrent().StopNoWait();
    EXPECT_THROW(KillDirectory(scratch.PathOf("tree").c_str()), CorvuThread::CExcBreak);

    TRecorder killer(scratch.PathOf("tree").c_str(), true);
    EXPECT_TRUE(killer.Run());
    EXPECT_THAT(killer.fractions, testing::ElementsAre(0.25, 0.5, 0.5, 1, 1));
}

TEST(Files, SizesTextsAndTimes)
{
    const TScratchFolder scratch;
    const CString path = scratch.Write("shop[1].job", std::string("a\0bc", 4));
    const CString missing = scratch.PathOf("*.mch");
    EXPECT_EQ(FileSize(scratch.PathOf("shop[1].j?*").c_str()), 4);
    EXPECT_EQ(FileSize(missing), -1);

    CFile file(path, CFile::modeRead);
    EXPECT_EQ(FileRead(file, 3), "a b");
    file.Close();
    EXPECT_EQ(FileRead(file, 3), "");

    const COleDateTime written(2008, 3, 7, 14, 5, 9);
    const COleDateTime read(2009, 7, 1, 8, 0, 0);
    EXPECT_TRUE(FileSetLastWriteTime(path, written));
    EXPECT_TRUE(FileSetLastAccessTime(path, read));
    EXPECT_FALSE(FileSetLastWriteTime(path, COleDateTime(2008, 2, 30, 0, 0, 0)));
    EXPECT_TRUE(FileGetLastWriteTime(path) == written);
    EXPECT_TRUE(FileGetLastAccessTime(path) == read);
    EXPECT_TRUE(FileGetCreationTime(TFileStatus{.writeTime = written.ToCalendarTime()}) == written);
    EXPECT_TRUE(FileGetCreationTime(missing) == Corvu::odtZero);

    EXPECT_THROW(FileGetVersion(path), CExcMessage);
    EXPECT_NO_THROW(FileGetVersion(GetExeFullPath()));
}

TEST(FileTemp, IsReadOnlyAfterReleaseAndGoesWithTheObject)
{
    CString path;
    {
        TFileTemp file("abc", true);
        path = file.GetFilePath();
        EXPECT_THAT(path.Str(), testing::StartsWith((GetTmpPath() + "abc").Str()));
        FileWrite(file, "text");
        file.ReleaseWritingRights();
        EXPECT_EQ(FileRead(file, 10), "text");
        EXPECT_FALSE(CFile().Open(path, CFile::modeWrite | CFile::shareDenyWrite));
        EXPECT_TRUE(CFile().Open(path, CFile::modeRead | CFile::shareDenyWrite));
    }
    EXPECT_FALSE(FileExists(path));
}

TEST(Storage, MovesABlockOnlyWhenItOutgrowsItsPlace)
{
    TStorage storage("blocks");
    const char data[20] = "twenty bytes";
    EXPECT_EQ(storage.Write(data, 10, -1), 0);
    EXPECT_EQ(storage.Write("nine long", -1), 14);
    EXPECT_EQ(storage.Write(data, 6, 0), 0);

    CString text;
    storage.Read(text, 14);
    EXPECT_EQ(text, "nine long");
    storage.Read(text, 0);
    EXPECT_EQ(text, "twenty");
    storage.Read(text, storage.Write("", 0));
    EXPECT_EQ(text, "");

    EXPECT_EQ(storage.Write(data, 20, 14), 14);
    EXPECT_EQ(storage.Write(data, 20, 0), 38);
    EXPECT_THAT(storage.Read(38), testing::ElementsAreArray(data));
}

TEST(Storage, RefusesBadPositionsAndOverflow)
{
    TStorage storage("blocks");
    storage.Write("some text", -1);
    // The data of this block, read as a length, is -1.
    storage.Write("\xFF\xFF\xFF\xFF", -1);
    for (const int position : {4, 12, 18, 100, -2})
        EXPECT_THROW(storage.Read(position), CFileException) << position;

    storage.SetLength(INT32_MAX - 8);
    EXPECT_THROW(storage.Write("some text", -1), CFileException);
    storage.Clear(0);
    EXPECT_EQ(storage.Write("some text", -1), 0);
}

TEST(Log, AppendsOnceItsLimitIsPassed)
{
    const TScratchFolder scratch;
    const CString path = scratch.Write("run.log", "old\r\n");
    {
        TLog log(path, false);
        TLog memory(nullptr, true);
        log.Write("first");
        log.SetBufferSize(1000);
        log.Write("second");
        memory.Write("third");
        memory.FlushInto(log);
        EXPECT_EQ(scratch.Read("run.log"), "old\r\nfirst\r\n");
    }
    EXPECT_THAT(scratch.Read("run.log"),
                testing::MatchesRegex("old\r\nfirst\r\nsecond\r\n../../.... ..:..:..: third\r\n"));

    TLog(path).Clear();
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(TLog(scratch.PathOf("no/folder.log").c_str()).Write("lost"));
}

} // namespace
