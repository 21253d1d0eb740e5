#include "corvu/foundation/app/app_cv.h"
#include "corvu/foundation/app/registry.h"
#include "corvu/foundation/app/system_info.h"
#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/threads/thread.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace Corvu;

namespace {

constexpr const char* kSystemFile = "system-config/orvik/system.conf";
constexpr const char* kUserFile = "config/orvik/user.conf";

class Settings : public testing::Test
{
protected:
    Settings()
    {
        Testing::RedirectUserFolders(folder);
        app.SetRegistryKey("Dunmore");
    }

    Testing::TOrdinaryUser user;
    Testing::TScratchFolder folder;
    CAppCv app{"Mirel"};
};

TEST_F(Settings, KeepTheirTypeAndRootAndIgnoreCase)
{
    ASSERT_TRUE(app.WriteUserString("View", "Text", "5"));
    ASSERT_TRUE(app.WriteUserInt("view", "Number", -2));
    EXPECT_EQ(folder.Read(kUserFile), "[Software\\Dunmore\\Mirel\\View]\nNumber=-2\nText=\"5\"\n");

    EXPECT_EQ(app.GetUserString("view", "TEXT"), "5");
    EXPECT_EQ(app.GetUserInt("View", "Text", 9), 9);
    EXPECT_EQ(app.GetUserString("View", "Number", "none"), "none");
    EXPECT_TRUE(app.GetUserBool("View", "Number", false));
    EXPECT_EQ(app.GetMachineInt("View", "Number", 9), 9);

    app.WriteMachineDouble("View", "Third", 1.0 / 3);
    EXPECT_EQ(app.GetMachineString("View", "Third"), "0.333333333333");
    EXPECT_EQ(app.GetUserDouble("View", "Third", 4), 4);
    app.WriteMachineDouble("View", "Third", CorvuMath::Nan);
    EXPECT_EQ(app.GetMachineDouble("View", "Third", 4), 4);
}

TEST_F(Settings, AnyBytesSurviveInNamesAndTexts)
{
    CString everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const CString& text : {everyByte, CString(" [a/b\\c] "), CString("%41=\""), CString()}) {
        ASSERT_TRUE(app.WriteUserString(text, text, text));
        EXPECT_EQ(app.GetUserString(text, text, "lost"), text);
    }
}

TEST_F(Settings, DamagedLinesArePassedOver)
{
    folder.Write(kUserFile, "stray=1\n[Software\\Dunmore\\Mirel\\View]\r\n[\nHuge=99999999999\n"
                            "Open=\"\nCut=\"%4\"\n Size = 7 \r\n");
    EXPECT_EQ(app.GetUserInt("View", "Size"), 7);
    EXPECT_EQ(app.GetUserInt("View", "Huge", -1), -1);
    EXPECT_EQ(app.GetUserString("View", "Cut"), "%4");
}

TEST_F(Settings, DeletingASectionTakesThoseBelowItAndNoNeighbour)
{
    for (const char* section : {"Recent", "Recent\\Jobs", "Recent Jobs"})
        app.WriteUserInt(section, "Count", 1);
    app.WriteUserString("Empty", "Nothing", nullptr);

    app.DeleteUserEntry("recent", nullptr);
    app.DeleteUserEntry(nullptr, nullptr);
    EXPECT_EQ(app.GetUserInt("Recent\\Jobs", "Count"), 0);
    EXPECT_EQ(app.GetUserInt("Recent Jobs", "Count"), 1);
    EXPECT_FALSE(SetRegValueInt(app.GetUserKey("Empty", false), "Count", 1));
    EXPECT_THAT(
        [&] { app.GetUserKey("Recent", false); },
        testing::ThrowsMessage<CExcMessage>(testing::StrEq(
            "cannot create or open registry key \"HKEY_CURRENT_USER\\Software\\Dunmore\\Mirel\\Recent\"")));
}

TEST_F(Settings, AReadOnlySystemFileIsCopiedWholeOnTheFirstChange)
{
    ASSERT_TRUE(app.ReplaceMachineSection("Algorithms", {{"000", "a"}, {"001", "b"}, {"002", "c"}}));
    const std::string system = folder.Read(kSystemFile);
    ASSERT_FALSE(system.empty());
    fs::permissions(folder.PathOf(kSystemFile), fs::perms::owner_read);

    EXPECT_TRUE(app.GetMachineKey("Algorithms", true).DeleteValue("002"));
    EXPECT_FALSE(app.GetMachineKey("Algorithms", true).DeleteValue("002"));
    EXPECT_TRUE(app.WriteMachineString("Algorithms", "000", "new"));
    EXPECT_EQ(app.GetMachineString("Algorithms", "000"), "new");
    EXPECT_EQ(app.GetMachineString("Algorithms", "001"), "b");
    EXPECT_EQ(app.GetMachineString("Algorithms", "002", "gone"), "gone");

    fs::permissions(folder.PathOf(kSystemFile), fs::perms::owner_all);
    EXPECT_TRUE(app.ReplaceMachineSection("Algorithms", {{"000", "only"}}));
    EXPECT_EQ(app.GetMachineString("Algorithms", "001", "gone"), "gone");
    EXPECT_EQ(folder.Read(kSystemFile), system);
}

TEST_F(Settings, AFailedWriteSaysSoAndChangesNothing)
{
    app.WriteUserInt("View", "Size", 7);
    for (const fs::perms rights : {fs::perms::owner_read, fs::perms::owner_write}) {
        fs::permissions(folder.PathOf(kUserFile), rights);
        EXPECT_FALSE(app.WriteUserInt("View", "Size", 8));
        EXPECT_FALSE(app.WriteUserString("View", "Face", "Serif"));
        EXPECT_FALSE(app.WriteUserDouble("View", "Zoom", 1.5));
        EXPECT_THROW(app.GetUserKey("New", true), CExcMessage);
    }
    fs::permissions(folder.PathOf(kUserFile), fs::perms::owner_all);
    EXPECT_EQ(app.GetUserInt("View", "Size"), 7);
}

TEST_F(Settings, WritersSideBySideLoseNothing)
{
    constexpr int kWriters = 4;
    constexpr int kValuesEach = 5;
    std::vector<CorvuThread::CThread> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.push_back(CorvuThread::CThread::Start([&, writer] {
            for (int value = 0; value < kValuesEach; ++value)
                app.WriteUserInt("Numbers", IntToStr(writer * kValuesEach + value), 1);
        }));
    for (const auto& writer : writers)
        writer.WaitFor();
    for (int value = 0; value < kWriters * kValuesEach; ++value)
        EXPECT_TRUE(app.GetUserBool("Numbers", IntToStr(value))) << value;
}

TEST_F(Settings, OwnerInfoNeedsItsKey)
{
    EXPECT_THROW(GetOwnerInfo(TGetOwnerInfo::Owner), CExcMessage);
    SetRegValueStr(OpenRegSubKey(ERegRoot::LocalMachine, GetWindowsRegKeyPath(true), true), "ProductId",
                   "17");
    EXPECT_EQ(GetOwnerInfo(TGetOwnerInfo::ProductId), "17");
    EXPECT_EQ(GetOwnerInfo(TGetOwnerInfo::Owner), "");
}

TEST_F(Settings, IniValuesAndOpenFolders)
{
    const CString file = folder.Write("a.ini", "[One]\r\nName=first\r\n[ Two ]\r\n name = \" second \"\r\n");
    EXPECT_EQ(GetPrivateProfileValueStr("two", "NAME", "", file), " second ");
    EXPECT_EQ(GetPrivateProfileValueStr("One", "Other", "none", file), "none");

    CreateUnsecureDir(folder.PathOf("open").c_str());
    EXPECT_EQ(fs::status(folder.PathOf("open")).permissions(), fs::perms(01777));
}

TEST(UserProfile, GoesThroughTheApplicationWhenThereIsOne)
{
    EXPECT_TRUE(WriteUserProfileInt("Print", "Left", 3));
    EXPECT_EQ(GetUserProfileInt("Print", "Left"), 3);

    CAppCv app("Mirel");
    EXPECT_EQ(GetUserProfileInt("Print", "Left", -1), -1);
    EXPECT_TRUE(WriteUserProfileStr("Print", "Left", "wide"));
    EXPECT_EQ(app.GetUserString("Print", "Left"), "wide");
}

TEST(Application, CentresOnItsWindowOrElseOnTheScreen)
{
    struct TWindowedApp : CAppCv
    {
        std::optional<QRect> GetMainWindowRect() const override { return window; }
        QSize GetScreenSize() const override { return {800, 600}; }
        std::optional<QRect> window;
    } app;

    QRect rect(0, 0, 101, 100);
    app.CenterRect(rect);
    EXPECT_EQ(rect, QRect(349, 250, 101, 100));
    app.window = QRect(10, 20, 50, 200);
    app.CenterRect(rect);
    EXPECT_EQ(rect, QRect(-15, 70, 101, 100));

    EXPECT_THAT(app.GetStrVersionInfo(2).Str(), testing::MatchesRegex("[0-9]+\\.[0-9]+"));
    EXPECT_EQ(app.GetStrVersionInfo(9), app.GetStrVersionInfo(4));
}

} // namespace
