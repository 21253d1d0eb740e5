#include "tests/mirel/app/plugins/plugin_fixture.h"

#include "corvu/foundation/io/folders.h"
#include "mirel/app/plugins/console_view.h"
#include "tests/support/program_run.h"

#include <QTest>
#include <QTextBlock>

#include <filesystem>
#include <fstream>
#include <set>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kNoSchedules[] = "No valid schedules were produced by the external algorithm.";

class PluginRun : public TPluginTest
{
protected:
    PluginRun() { OpenShopS(); }

    /// Chooses the plug-in from the menu.
    static void Run(const TPlugin& plugin, TDialogStep step)
    {
        Store({plugin});
        const TDialogScript script(std::move(step));
        Command(kFirstPluginCommand);
    }

    /// Writes a schedule and waits for a child that would sleep for ten minutes. The child does not
    /// hear the terminal hang up, so only the end of its whole session stops it.
    TPlugin MakeSleeper() const
    {
        return MakeScript("sleeper",
                          kWriteSchedule + R"(echo $$ > "${0%/*}/shell"; pwd > "${0%/*}/folder"; trap '' HUP
            sleep 600 & echo $! > "${0%/*}/child"; echo asleep; wait)");
    }

    /// The state of the process whose number the script wrote to the file; empty when it is gone.
    std::string StatusOf(const char* file) const
    {
        std::string status;
        std::getline(std::ifstream("/proc/" + std::to_string(std::stoi(m_folder.Read(file))) + "/stat"),
                     status);
        return status;
    }

    /// The child is not ours to reap, so it may still be a zombie; the script that we started is reaped.
    bool HasSleeperEnded() const
    {
        const std::string child = StatusOf("child");
        return (child.empty() || child.find(") Z") != std::string::npos) && StatusOf("shell").empty();
    }
};

void Answer(CConsoleView& console, const char* line)
{
    WaitUntil([&] { return !console.isReadOnly(); });
    QTest::keyClicks(&console, line);
    QTest::keyClick(&console, Qt::Key_Return);
}

std::string BoldText(const CConsoleView& console)
{
    std::string bold;
    for (QTextBlock line = console.document()->begin(); line.isValid(); line = line.next()) {
        for (const QTextLayout::FormatRange& range : line.textFormats()) {
            if (range.format.fontWeight() == QFont::Bold)
                bold += line.text().mid(range.start, range.length).toStdString();
        }
    }
    return bold;
}

TEST_F(PluginRun, AConsoleProgramIsAnsweredAndDeliversItsSchedule)
{
    // The second byte of the "é" is written only once the console has shown what came before it.
    const TPlugin plugin =
        MakeScript("asker", R"(printf 'Caf\303'; until [ -e "${0%/*}/go" ]; do sleep 0.05; done
        printf '\251 %s %s? ' "$1" "$2"
        read runs; echo "got $runs"; ls -ld . > "${0%/*}/mode"; pwd > "${0%/*}/folder")" +
                                kWriteSchedule);
    Run(plugin, [&](TDialogDriver& run) {
        auto& console = run.Item<CConsoleView>(IDC_RUN_CONSOLE);
        WaitUntil([&] { return !console.toPlainText().isEmpty(); });
        EXPECT_EQ(console.toPlainText().toStdString(), "Caf");
        m_folder.Write("go", "");
        Answer(console, "5");
        CloseWhenTitled("Ready")(run);
        EXPECT_EQ(console.toPlainText().toStdString(), "Café 7 60? 5\ngot 5\n");
        EXPECT_EQ(BoldText(console), "5");
    });

    ASSERT_THAT(ScheduleNames(), ElementsAre("Mine"));
    EXPECT_EQ(ActiveSchedule(), Schedules()[0]);
    EXPECT_THAT(Title(kSequence), HasSubstr("*"));
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
    EXPECT_EQ(GetSimplifiedNames(), 0);
    EXPECT_THAT(m_folder.Read("mode"), testing::StartsWith("drwx------"));
    EXPECT_FALSE(std::filesystem::exists(CString(m_folder.Read("folder")).Trim().Str()));
}

TEST_F(PluginRun, AProgramInAWindowOfItsOwnIsAnsweredThere)
{
    // The question takes the focus from the dialog, so it waits until the driver has found that.
    TPlugin plugin =
        MakeScript("asker", R"(until [ -e "${0%/*}/go" ]; do sleep 0.05; done; read code; exit $code)");
    plugin.m_runInWindow = true;
    Run(plugin, [&](TDialogDriver& run) {
        m_folder.Write("go", "");
        auto& console = dynamic_cast<CConsoleView&>(*run.Window().findChild<QPlainTextEdit*>());
        Answer(console, "3");
        EXPECT_TRUE(console.isWindow() && console.isVisible());
        CloseWhenTitled("Error (exit code 3)")(run);
        EXPECT_FALSE(console.isVisible());
    });
}

TEST_F(PluginRun, AnEnforcedLimitEndsItFiveSecondsLate)
{
    TPlugin plugin = MakeSleeper();
    plugin.m_timeLimit = 1;
    plugin.m_enforce = true;
    Run(plugin, CloseWhenTitled("Timeout"));

    EXPECT_TRUE(HasSleeperEnded());
    ASSERT_THAT(ScheduleNames(), ElementsAre("Mine"));
    EXPECT_GE(Schedules()[0]->m_values[kRunningTime], 6);
    EXPECT_EQ(GetDefaultRunningTime(), 0);
}

TEST_F(PluginRun, TheButtonAndTheCloseBoxInterruptItButNoKeyDoes)
{
    const TDialogStep ways[] = {[](TDialogDriver& run) { run.Click(IDC_RUN_INTERRUPT); },
                                [](TDialogDriver& run) { run.Window().close(); }};
    std::set<std::string> folders;
    for (const TDialogStep& interrupt : ways) {
        Run(MakeSleeper(), [&](TDialogDriver& run) {
            WaitUntil([&] { return run.Text(IDC_RUN_CONSOLE) == "asleep\n"; });
            run.Press(Qt::Key_Escape);
            run.Press(Qt::Key_Return);
            EXPECT_TRUE(run.IsOpen());
            EXPECT_FALSE(HasSleeperEnded());
            interrupt(run);
            EXPECT_FALSE(run.IsOpen());
        });
        EXPECT_TRUE(HasSleeperEnded());
        const std::string folder = CString(m_folder.Read("folder")).Trim().Str();
        EXPECT_FALSE(std::filesystem::exists(folder));
        folders.insert(folder);
    }
    EXPECT_EQ(folders.size(), 2U) << "each run has a new folder";
    EXPECT_EQ(Schedules().GetSize(), 2);
}

TEST_F(PluginRun, AFailureIsReportedOnceAndAddsNothing)
{
    const std::tuple<const char*, const char*, TMessageBoxes::TTexts> cases[] = {
        {"exit 2", "Error (exit code 2)", {}},
        {"kill -KILL $$", "Error (exit code 137)", {}},
        {"true", "Ready", {kNoSchedules}},
        {"head -c 5000 /bin/sh | tee _user.seq", "Ready", {kNoSchedules}},
        {"mkfifo _user.seq", "Ready", {kNoSchedules}},
        {"truncate -s 3G _user.seq",
         "Ready",
         {"The schedule file of the external algorithm is too large to be read."}},
    };
    for (const auto& [commands, title, messages] : cases) {
        SCOPED_TRACE(commands);
        Run(MakeScript("failing", commands), CloseWhenTitled(title));
        EXPECT_EQ(m_boxes.Take(), messages);
    }

    TPlugin missing = MakeScript("present", "true");
    missing.m_programFile = "missing";
    App().RunPlugin(missing);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Can't start \"" + m_folder.PathOf("missing") + "\" 7 60"));

    EXPECT_THAT(ScheduleNames(), IsEmpty());
    EXPECT_THAT(Title(kSequence), testing::Not(HasSubstr("*")));
    EXPECT_EQ(GetSimplifiedNames(), 0);
}

TEST_F(PluginRun, NoRoomForTheExchangeFilesIsReportedAndNothingStarts)
{
    // A file in the temporary folder's place stops even a user who may write everywhere.
    const std::filesystem::path temporary = std::filesystem::path(CorvuIO::GetTmpPath().Str()).parent_path();
    const std::filesystem::path aside = temporary.string() + ".aside";
    std::filesystem::rename(temporary, aside);
    std::ofstream(temporary) << "in the way";
    Store({MakeScript("never", R"(touch "${0%/*}/ran")")});
    Command(kFirstPluginCommand);
    std::filesystem::remove(temporary);
    std::filesystem::rename(aside, temporary);

    EXPECT_THAT(m_boxes.Take(), ElementsAre("Cannot create a file or directory."));

    // The run's folder is made, but no file may grow.
    {
        const TFileSizeLimit noGrowth(0);
        Command(kFirstPluginCommand);
    }
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("_user.mch")));

    EXPECT_FALSE(m_folder.Has("ran"));
    EXPECT_THAT(ScheduleNames(), IsEmpty());
    EXPECT_EQ(GetSimplifiedNames(), 0);
}

TEST_F(PluginRun, OfAFloodTheEndIsKept)
{
    Run(MakeScript("flood", "seq 200000; head -c 1000000 /dev/zero | tr '\\0' x; echo; echo done; exit 1"),
        [](TDialogDriver& run) {
            CloseWhenTitled("Error (exit code 1)")(run);
            EXPECT_THAT(run.Text(IDC_RUN_CONSOLE), testing::EndsWith("x\ndone\n"));
            EXPECT_LE(run.Item<CConsoleView>(IDC_RUN_CONSOLE).blockCount(), 5000);
        });
}

TEST_F(PluginRun, AsksAboutUnsupportedDataTheObjectiveAndTheLimit)
{
    TPlugin plugin = MakeScript("echo", R"(echo "$@" > "${0%/*}/arguments"; cp _user.job "${0%/*}"; exit 1)");
    plugin.m_objectives = 0x36;
    plugin.m_dataFeatures = kFeatureAvailabilityDates;
    plugin.m_prompt = true;
    Store({plugin});
    App().WriteUserInt("Heuristics", "Objective", kTotalWeightedTardiness);
    const auto proceed = [](TDialogDriver& confirm) { confirm.Click(IDYES); };

    TDialogScript script([](TDialogDriver& confirm) {
        constexpr int kMessage = 1047;
        EXPECT_EQ(confirm.Text(kMessage), "This algorithm does not support setup times.  Run anyway?");
        confirm.Click(IDNO);
    });
    Command(kFirstPluginCommand);

    script.Then(proceed).Then([](TDialogDriver& objective) {
        EXPECT_TRUE(objective.IsChecked(IDC_PLUG_FIRST_OBJECTIVE + int(kMakespan)));
        EXPECT_FALSE(objective.IsEnabled(IDC_PLUG_FIRST_OBJECTIVE + int(kLateJobs)));
        objective.Click(IDC_PLUG_FIRST_OBJECTIVE + int(kTotalTardiness));
        objective.Type(IDC_PLUG_TIME_LIMIT, "10");
        objective.Click(IDOK);
    });
    script.Then([](TDialogDriver& run) {
        EXPECT_THAT(run.Text(IDC_RUN_TIME), testing::EndsWith(" / 10 sec"));
        CloseWhenTitled("Error (exit code 1)")(run);
    });
    Command(kFirstPluginCommand);
    EXPECT_EQ(m_folder.Read("arguments"), "5 10\n");
    EXPECT_THAT(m_folder.Read("_user.job"), testing::Not(testing::ContainsRegex("Weight: +3")));
    EXPECT_EQ(Stored()[0].m_timeLimit, 60);

    script.Then(proceed).Then([](TDialogDriver& objective) {
        EXPECT_TRUE(objective.IsChecked(IDC_PLUG_FIRST_OBJECTIVE + int(kTotalTardiness)));
    });
    Command(kFirstPluginCommand);
}

using ExamplePlugin = TPluginTest;

TEST_F(ExamplePlugin, SchedulesEveryExampleWorkspace)
{
    TPlugin plugin;
    plugin.SetDefaults();
    plugin.m_folder = SourcePath("examples/plugins/");
    plugin.m_relativeFolder = false;
    plugin.m_programFile = "due_date_order";

    for (const std::string name :
         {"roastery", "print_shop", "bakery", "laundry", "joinery", "machine_shop"}) {
        SCOPED_TRACE(name);
        Restart();
        OpenExample(name + ".job");
        const TDialogScript script(CloseWhenTitled("Ready"));
        App().RunPlugin(plugin);
        EXPECT_THAT(ScheduleNames(), ElementsAre("Due date order"));
        EXPECT_THAT(m_boxes.Take(), IsEmpty());
    }
}

} // namespace
