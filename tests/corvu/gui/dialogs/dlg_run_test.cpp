#include "corvu/gui/dialogs/dlg_run.h"

#include "corvu/foundation/io/files.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/dialogs/dlg_log.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"
#include "tests/support/scratch_folder.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <semaphore>
#include <thread>

using namespace CorvuGui;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CJob : public CDlgRun
{
public:
    using CDlgRun::CopyFileA;
    using CDlgRun::IsFinished;
    using CDlgRun::ThrowNoMessage;

    /// The job waits, without a cancellation point, until the test lets it go on.
    void Pause() { m_gate.acquire(); }
    void GoOn() { m_gate.release(); }

    std::function<void()> m_job;
    std::function<void()> m_cleanup = [] {};
    std::atomic<bool> m_cleanedUp = false;
    int m_terminations = 0;

protected:
    void Run() override { m_job(); }
    void Log(const char* text) override { AppendLog(text); }
    void TerminatePlus() override { ++m_terminations; }
    void Cleanup() override
    {
        SetComment("cleaning up");
        m_cleanup();
        m_cleanedUp = true;
    }

private:
    std::counting_semaphore<> m_gate{0};
};

template <class Condition>
void Await(Condition condition)
{
    EXPECT_TRUE(QTest::qWaitFor(condition, 30000));
}

class DlgRunTest : public testing::Test
{
protected:
    void AwaitText(int id, const char* text)
    {
        Await([&] { return m_run.GetDlgItemText(id) == text; });
    }
    void AwaitEnd()
    {
        Await([&] { return !m_run.isVisible(); });
    }
    double GetFraction() const
    {
        const auto& bar = m_run.Item<QProgressBar>(CDlgRun::idProgress);
        return static_cast<double>(bar.value()) / bar.maximum();
    }

    TMessageBoxes m_boxes;
    CJob m_run;
};

} // namespace

TEST_F(DlgRunTest, StaysOpenUntilACancelledJobHasEnded)
{
    m_run.SetDlgTitle("Import");
    m_run.m_job = [&] {
        m_run.Step("Reading rows", 4);
        m_run.AddClick(1);
        m_run.SetComment("row 1");
        m_run.Pause();
        m_run.AddClick(1);
        ADD_FAILURE() << "the job went on";
    };
    const int result = RunModal(m_run, [&](TDialogDriver& dialog) {
        AwaitText(CDlgRun::idComment, "row 1");
        EXPECT_EQ(dialog.Title(), "Import -- Wait...");
        EXPECT_EQ(GetFraction(), 0.25);
        EXPECT_FALSE(dialog.IsShown(CDlgRun::idLog));
        dialog.Press(Qt::Key_Return);
        EXPECT_EQ(m_run.m_terminations, 0);

        dialog.Click(IDCANCEL);
        m_run.accept();
        m_run.close();
        m_run.EndDialog(IDOK);
        // Timers fire in the order they fall due, so the dialog's 150 ms tick has run before this one.
        bool later = false;
        QTimer::singleShot(200, Qt::PreciseTimer, [&] { later = true; });
        Await([&] { return later; });
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_FALSE(dialog.IsEnabled(IDCANCEL));
        EXPECT_EQ(dialog.Title(), "Waiting for the last operation to terminate...");
        m_run.GoOn();
        AwaitEnd();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_run.m_terminations, 2);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Operation cancelled"));
}

TEST_F(DlgRunTest, ARequestThatTheJobNeverMeetsLeavesItDone)
{
    m_run.m_job = [&] { m_run.Pause(); };
    const int result = RunModal(m_run, [&](TDialogDriver& dialog) {
        dialog.Press(Qt::Key_Escape);
        m_run.GoOn();
        AwaitEnd();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(m_run.m_cleanedUp);
}

TEST_F(DlgRunTest, TheBarStaysWithinItsRangeAndCancelCanBeLocked)
{
    const std::pair<std::function<void()>, double> cases[] = {
        {[&] { m_run.AddClick(1); }, 0},
        {[&] { m_run.Step("", 10), m_run.SetCurrent(5), m_run.SetTotalClicks(4); }, 0.5},
        {[&] { m_run.AddClick(6); }, 1},
        {[&] { m_run.SetTotalClicks(std::nan("")); }, 0},
        // A timed step that outlasts its estimate: the clock is read at the tick that shows the comment,
        // at least 1.6 s after the step began, so 2 or more whole seconds of 1.5 fill the bar and no more.
        {[&] { m_run.TimedStep("", 1.5), std::this_thread::sleep_for(std::chrono::milliseconds(1600)); }, 1},
        {[&] { m_run.Step("", 0), m_run.SetCurrent(0.75); }, 0.75},
    };
    // The user asks to cancel just after the job has locked it, before any tick has run, and is refused. The
    // flags are relaxed, so only the dialog's own lock orders what the two threads share (the thread
    // sanitizer's build tells when it does not).
    std::atomic<bool> ready = false;
    std::atomic<bool> locked = false;
    m_run.m_job = [&] {
        while (!ready.load(std::memory_order_relaxed))
            std::this_thread::yield();
        m_run.SetCancellable(false);
        locked.store(true, std::memory_order_relaxed);
        for (char mark = 'a'; const auto& [report, fraction] : cases) {
            report();
            m_run.SetComment(CString(mark++));
            m_run.Pause();
        }
    };
    const int result = RunModal(m_run, [&](TDialogDriver& dialog) {
        ready.store(true, std::memory_order_relaxed);
        while (!locked.load(std::memory_order_relaxed))
            std::this_thread::yield();
        m_run.close();
        for (char mark = 'a'; const auto& [report, fraction] : cases) {
            AwaitText(CDlgRun::idComment, CString(mark++));
            EXPECT_EQ(GetFraction(), fraction);
            EXPECT_FALSE(dialog.IsEnabled(IDCANCEL));
            m_run.close();
            m_run.GoOn();
        }
        AwaitEnd();
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(DlgRunTest, StaysOpenWithTheLogWhenAskedTo)
{
    QMainWindow mainWindow;
    mainWindow.show();
    m_run.m_nLogMode = CDlgRun::logStaysOpen;
    m_run.m_job = [&] {
        m_run.AppendLog("dropped");
        m_run.Step("Loading", 1);
        m_run.Pause();
        m_run.ClearLog();
        m_run.ProcessSQLMsg("3 rows");
    };
    const int result = RunModal(m_run, [&](TDialogDriver& dialog) {
        AwaitText(CDlgRun::idStatus, "Loading");
        for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState}) {
            m_run.setWindowState(state);
            EXPECT_EQ(mainWindow.windowState(), state);
        }
        m_run.GoOn();
        // No tick runs until the job has ended, so its clearing of the log is left to the last one.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!m_run.IsFinished() && std::chrono::steady_clock::now() < patience)
            std::this_thread::yield();
        AwaitText(CDlgRun::idStatus, "DONE!");
        EXPECT_THAT(dialog.Title(), testing::EndsWith(" -- DONE!"));
        EXPECT_EQ(dialog.Text(IDOK), "OK");
        EXPECT_EQ(GetFraction(), 1);
        dialog.Press(Qt::Key_Return);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(m_run.GetMsgLog().Str(), testing::StartsWith("3 rows\r\n\r\nTime spent: 00:"));
}

TEST_F(DlgRunTest, AFailureIsShownThrownOrSilent)
{
    m_run.m_job = [] { Corvu::ThrowMessage("bad row"); };
    EXPECT_EQ(RunModal(m_run, [&](TDialogDriver&) { AwaitEnd(); }), IDNO);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Bad row"));

    m_run.m_bModal = false;
    m_run.m_bThrow = m_run.m_bQuietCancel = true;
    EXPECT_THAT([&] { m_run.DoModal(); }, testing::ThrowsMessage<Corvu::CExcMessage>("Bad row"));
    m_run.m_job = [] { throw 1; };
    EXPECT_THAT([&] { m_run.DoModal(); }, testing::ThrowsMessage<Corvu::CExcMessage>("Unclassified "));
    m_run.m_job = [] { CJob::ThrowNoMessage(); };
    EXPECT_EQ(m_run.DoModal(), IDNO);
    m_run.m_job = [] { throw CorvuThread::CExcBreak(); };
    EXPECT_EQ(m_run.DoModal(), IDCANCEL);
    EXPECT_THAT(m_boxes.Take(), IsEmpty());
}

TEST_F(DlgRunTest, ACleanupThatThrowsStillEndsTheDialog)
{
    m_run.m_job = [] {};
    m_run.m_cleanup = [] { throw 1; };
    EXPECT_EQ(RunModal(m_run, [&](TDialogDriver&) { AwaitEnd(); }), IDNO);
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Unclassified "));
}

TEST_F(DlgRunTest, AWindowlessRunHandsOverItsLog)
{
    m_run.m_bModal = false;
    m_run.m_job = [&] { m_run.TimedStep("Indexing", 2.5); };
    EXPECT_EQ(m_run.DoModal(), IDOK);
    EXPECT_EQ(m_run.m_terminations, 1);
    EXPECT_THAT(m_run.GetMsgLog().Str(), testing::MatchesRegex(R"(Indexing {32}[0-9]+ \(estimated 2.5\))"));
    m_run.TimedMsgBox("Ready");
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Ready\nTime spent: 00:00:00"));
}

TEST_F(DlgRunTest, CopiesAFileButNotOntoItself)
{
    const TScratchFolder folder;
    const std::string bytes(150000, 'x');
    const std::string source = folder.Write("source", bytes);
    const COleDateTime written(2020, 3, 4, 5, 6, 7);
    CorvuIO::FileSetLastWriteTime(source.c_str(), written);
    EXPECT_TRUE(m_run.CopyFileA(source.c_str(), folder.PathOf("copy").c_str()));
    EXPECT_EQ(folder.Read("copy"), bytes);
    EXPECT_EQ(CorvuIO::FileGetLastWriteTime(folder.PathOf("copy").c_str()), written);

    std::filesystem::create_symlink(source, folder.PathOf("link"));
    EXPECT_THROW(m_run.CopyFileA(source.c_str(), folder.PathOf("link").c_str()), Corvu::CExcMessage);
    EXPECT_EQ(folder.Read("source"), bytes);
}

TEST(DlgLogTest, ShowsALogAtTheSizeOfTheLastOne)
{
    QSize size;
    TDialogScript script([&](TDialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(CDlgLog::idHeading), "Import");
        EXPECT_EQ(dialog.Text(CDlgLog::idLog), "one\ntwo");
        const QSize logSize = dialog.Item(CDlgLog::idLog).size();
        size = dialog.Window().size() + QSize(40, 20);
        dialog.Window().resize(size);
        EXPECT_EQ(dialog.Item(CDlgLog::idLog).size(), logSize + QSize(40, 20));
        dialog.Click(IDOK);
    });
    script.Then([&](TDialogDriver& dialog) { EXPECT_EQ(dialog.Window().size(), size); });
    DisplayLog("Nothing", "");
    DisplayLog("Import", "one\r\ntwo");
    DisplayLog("Again", "three");
}
