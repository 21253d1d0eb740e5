#pragma once

#include "corvu/foundation/threads/progress.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/gui/dialogs/dlg_tt.h"
#include "platform/date_time.h"

#include <QTimer>

#include <chrono>
#include <mutex>
#include <optional>

namespace CorvuGui {

class CEditLog;

/// Runs one long job, the Run of a derived class, on a worker thread and shows how it goes.
///
/// The job reports through the setters, each of which is a cancellation point. They only record; a timer
/// carries the changes into the controls. Nothing closes the dialog while the worker runs.
class CDlgRun : public CDlgTT, public Corvu::TProgress
{
public:
    /// The controls of a form, beside the button IDCANCEL. The log is a CEditLog and may be missing.
    enum TControl { idLog = 20051, idStatus = 20070, idProgress = 20071, idComment = 20072 };
    enum TStatus { stRunning, stFailed, stCancelled, stDone };
    enum TLogMode { logHidden, logShown, logStaysOpen };

    CDlgRun();
    explicit CDlgRun(TDialogForm form);

    /// Returns IDOK when the job is done, IDCANCEL when it was cancelled and IDNO when it failed. The last
    /// two show or throw their message first.
    int DoModal() override;

    /// Starts a step in which the bar follows the clicks, of which the estimate says how many there will be.
    virtual void Step(const char* text, double estimate);
    /// Runs WaitStep while the bar follows the clock, and returns the whole seconds that it took.
    virtual double TimedStep(const char* text, double estimatedSeconds);
    /// Clipped to the total.
    void SetCurrent(double clicks);
    void AddClick(double count) override;
    /// A total that is not above the current count is ignored.
    void SetTotalClicks(double total) override;
    void SetComment(const char* text);
    void SetDlgTitle(const char* text);
    void ClearLog();
    void AppendLog(const char* text);
    /// Appends the message to the log, as a line.
    void ProcessSQLMsg(const char* text) override;
    void SetCancellable(bool cancellable);
    bool IsCancellable() const;

    /// The whole log, once DoModal has returned.
    CString GetMsgLog() const;
    COleDateTime GetTimeStart() const { return m_timeStart; }
    /// Zero after a run without a window.
    COleDateTimeSpan GetTimeBusy() const { return m_timeBusy; }
    /// Tells the text and the time spent.
    void TimedMsgBox(const char* text) const;

    void done(int result) override;

    /// Off, the job runs on the calling thread and nothing is shown of it.
    bool m_bModal = true;
    /// The message of a failure or a cancellation is thrown as a CExcMessage instead of being shown.
    bool m_bThrow = false;
    bool m_bQuietCancel = false;
    /// A TLogMode. The dialog stays open only after a success.
    int m_nLogMode = logHidden;

protected:
    // These run on the job's thread.

    /// The job. It throws to fail.
    virtual void Run() {}
    /// Calls Run and sets the status if the job is done or was cancelled.
    virtual void RunAndCatch(CString& message, TStatus& status);
    /// Follows the job however it ended, safe from cancellation.
    virtual void Cleanup() {}
    /// The work of a timed step.
    virtual void WaitStep() {}
    /// Receives a line on the time that a timed step took.
    virtual void Log(const char* text);

    /// Runs on the user-interface thread when the user cancels, and when the job has ended.
    virtual void TerminatePlus() {}

    /// Fails the job without a word.
    [[noreturn]] static void ThrowNoMessage();
    /// Copies a file, with its time of the last write, as a step. Returns true or throws; the flag is unused.
    bool CopyFileA(const char* source, const char* target, bool flag = false);
    bool IsFinished() const { return GetStatus() != stRunning; }

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    TResize GetResizeMask(int id) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using TClock = std::chrono::steady_clock;
    enum class TPhase { Idle, Running, Cancelling, ShowingDone };

    /// What the job has said since the last tick.
    struct TChanges
    {
        std::optional<CString> step;
        std::optional<CString> comment;
        bool clearLog = false;
        CString log;
    };

    /// All that crosses between the threads.
    struct TShared
    {
        TStatus status = stRunning;
        CString message;
        CString title;
        bool cancellable = true;
        double total = -1;
        double current = -1;
        /// Set in a timed step.
        std::optional<TClock::time_point> stepStart;
        TChanges changes;

        void SetCurrent(double clicks);
        /// How full the bar is, from 0 to 1.
        double GetFraction() const;
    };

    /// Passes a cancellation point and takes the lock.
    [[nodiscard]] std::unique_lock<std::mutex> BreakAndLock();
    /// Returns the step's total.
    double StartStep(const char* text, double estimate, bool timed);
    void Run2();
    TStatus GetStatus() const;
    int GetFinishID() const;
    /// The shared state, whose changes then count as shown.
    TShared TakeState();

    void RunWithWindow();
    void OnTimer();
    void ShowProgress(const TShared& state);
    void ShowLog(const TChanges& changes);
    void ShowTitle(const CString& title, unsigned stateId);
    void ShowFraction(double fraction);
    void Finish();
    void ComputeBusyTime();
    void ShowDone(const CString& title);
    void ChangeButton(int oldId, int newId, const char* text);

    mutable std::mutex m_sync;
    TShared m_shared;
    CorvuThread::CThread m_worker;

    TPhase m_phase = TPhase::Idle;
    QTimer m_timer;
    CEditLog* m_log;
    COleDateTime m_timeStart;
    TClock::time_point m_started;
    COleDateTimeSpan m_timeBusy;
};

} // namespace CorvuGui
