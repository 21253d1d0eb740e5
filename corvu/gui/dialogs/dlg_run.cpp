#include "corvu/gui/dialogs/dlg_run.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/edit_log.h"
#include "corvu/res/dialogs_texts.h"
#include "platform/text_codec.h"
#include "ui_run_dialog.h"

#include <QMainWindow>
#include <QScopeGuard>

namespace CorvuGui {

using CorvuPrivate::AfxLibString;

namespace {

constexpr int kTickMs = 150;
constexpr int kFullBar = 0x40000000;

QWidget* FindMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

CDlgRun::CDlgRun() : CDlgRun(Form<Ui::RunForm>()) {}

CDlgRun::CDlgRun(TDialogForm form) : CDlgTT(form), m_log(FindItem<CEditLog>(idLog))
{
    if (!m_log) {
        m_log = new CEditLog(this);
        m_log->hide();
    }
    m_shared.title =
        ToCString(windowTitle().isEmpty() ? QApplication::applicationDisplayName() : windowTitle());
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CDlgRun::OnTimer);
}

int CDlgRun::DoModal()
{
    m_timeStart = COleDateTime::GetCurrentTime();
    m_started = TClock::now();
    m_shared.status = stRunning;
    if (m_bModal) {
        RunWithWindow();
    } else {
        Run2();
        TerminatePlus();
        ShowLog(TakeState().changes);
    }

    const int result = GetFinishID();
    if (result != IDOK && m_shared.message != AfxLibString(IDS_LIB_NO_MESSAGE)) {
        if (m_bThrow)
            Corvu::ThrowMessage(m_shared.message);
        AfxMB(m_shared.message);
    }
    return result;
}

void CDlgRun::RunWithWindow()
{
    // A program that quits leaves the modal loop unasked, and the worker must not outlive the dialog.
    const auto leave = qScopeGuard([this, cancelText = GetDlgItemText(IDCANCEL)] {
        m_timer.stop();
        m_worker.Stop();
        if (std::exchange(m_phase, TPhase::Idle) == TPhase::ShowingDone) {
            ChangeButton(IDOK, IDCANCEL, cancelText);
            m_shared.cancellable = true;
        }
    });
    CDlgTT::DoModal();
    if (QWidget* mainWindow = FindMainWindow()) {
        mainWindow->raise();
        mainWindow->activateWindow();
    }
}

CDlgRun::TStatus CDlgRun::GetStatus() const
{
    const std::scoped_lock lock(m_sync);
    return m_shared.status;
}

int CDlgRun::GetFinishID() const
{
    const TStatus status = GetStatus();
    return status == stDone ? IDOK : status == stCancelled ? IDCANCEL : IDNO;
}

CDlgRun::TShared CDlgRun::TakeState()
{
    const std::scoped_lock lock(m_sync);
    TChanges changes = std::exchange(m_shared.changes, {});
    TShared state = m_shared;
    state.changes = std::move(changes);
    return state;
}

CString CDlgRun::GetMsgLog() const
{
    return m_log->GetLog().ToString();
}

void CDlgRun::TimedMsgBox(const char* text) const
{
    AfxMB2(MB_ICONINFORMATION, text + Corvu::strNewLine + Corvu::FormatTimeSpent(m_timeBusy));
}

void CDlgRun::OnInitDialog()
{
    CDlgTT::OnInitDialog();
    if (auto* bar = FindItem<QProgressBar>(idProgress))
        bar->setRange(0, kFullBar);
    // Enter must not press Cancel.
    if (auto* button = FindItem<QPushButton>(IDCANCEL))
        button->setAutoDefault(false);
    m_phase = TPhase::Running;
    ShowProgress(TakeState());

    if (m_nLogMode == logHidden && !m_log->isHidden()) {
        m_log->hide();
        if (!layout())
            resize(width(), m_log->y());
    }
    if (QWidget* first = GetDlgItem(m_nLogMode == logHidden ? int{IDCANCEL} : idLog))
        first->setFocus();
    StartAutoResize();
    if (sizePolicy() == QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed))
        setFixedSize(size());

    m_worker = CorvuThread::CThread::Start([this] { Run2(); });
    m_timer.start();
}

CDlgRun::TResize CDlgRun::GetResizeMask(int id)
{
    switch (id) {
    case idLog:
        return {rsStretch, rsStretch};
    case IDCANCEL:
        return {rsMove, rsFixed};
    case idStatus:
    case idProgress:
    case idComment:
        return {rsStretch, rsFixed};
    default:
        return {};
    }
}

void CDlgRun::OnTimer()
{
    Corvu::Guarded([this] {
        if (IsFinished())
            Finish();
        else
            ShowProgress(TakeState());
    });
}

void CDlgRun::ShowProgress(const TShared& state)
{
    if (state.changes.step)
        SetDlgItemText(idStatus, *state.changes.step);
    ShowFraction(state.GetFraction());
    if (state.changes.comment)
        SetDlgItemText(idComment, *state.changes.comment);
    ShowLog(state.changes);
    if (m_phase == TPhase::Running) {
        ShowTitle(state.title, IDS_LIB_WAIT);
        EnableDlgItem(IDCANCEL, state.cancellable);
    }
}

void CDlgRun::ShowLog(const TChanges& changes)
{
    if (changes.clearLog)
        m_log->ClearLog();
    m_log->AppendLog(changes.log);
}

void CDlgRun::ShowTitle(const CString& title, unsigned stateId)
{
    setWindowTitle(ToQString(title + " -- " + AfxLibString(stateId)));
}

void CDlgRun::ShowFraction(double fraction)
{
    if (auto* bar = FindItem<QProgressBar>(idProgress))
        bar->setValue(CorvuMath::rint(fraction * kFullBar));
}

void CDlgRun::ComputeBusyTime()
{
    m_timeBusy = COleDateTimeSpan(0, 0, 0, std::chrono::duration<double>(TClock::now() - m_started).count());
}

void CDlgRun::Finish()
{
    m_timer.stop();
    m_phase = TPhase::Idle;
    Corvu::Guarded([this] { TerminatePlus(); });
    const TShared state = TakeState();
    ShowLog(state.changes);
    ComputeBusyTime();
    if (!m_log->GetLog().IsEmpty())
        m_log->AppendLog(Corvu::strEol + Corvu::FormatTimeSpent(m_timeBusy));

    if (state.status == stDone && m_nLogMode == logStaysOpen)
        ShowDone(state.title);
    else
        EndDialog(GetFinishID());
}

void CDlgRun::ShowDone(const CString& title)
{
    m_phase = TPhase::ShowingDone;
    SetCancellable(false);
    ChangeButton(IDCANCEL, IDOK, Corvu::strOK);
    SetDlgItemText(idStatus, AfxLibString(IDS_LIB_DONE));
    SetDlgItemText(idComment, "");
    ShowTitle(title, IDS_LIB_DONE);
    ShowFraction(1);
}

void CDlgRun::ChangeButton(int oldId, int newId, const char* text)
{
    SetDlgItemText(oldId, text);
    EnableDlgItem(oldId, true);
    if (QWidget* button = GetDlgItem(oldId))
        SetControlId(button, newId);
}

void CDlgRun::OnOK()
{
    if (m_phase == TPhase::ShowingDone)
        EndDialog(IDOK);
}

void CDlgRun::OnCancel()
{
    {
        // Under the lock, the request cannot slip in after the job has made itself not cancellable.
        const std::scoped_lock lock(m_sync);
        if (m_phase != TPhase::Running || !m_shared.cancellable)
            return;
        m_worker.StopNoWait();
    }
    m_phase = TPhase::Cancelling;
    setWindowTitle(ToQString(AfxLibString(IDS_LIB_WAITING_FOR_END)));
    EnableDlgItem(IDCANCEL, false);
    TerminatePlus();
}

void CDlgRun::done(int result)
{
    if (m_phase != TPhase::Running && m_phase != TPhase::Cancelling)
        CDlgTT::done(result);
}

void CDlgRun::keyPressEvent(QKeyEvent* event)
{
    if (!IsFallThrough() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        accept();
    else
        CDlgTT::keyPressEvent(event);
}

void CDlgRun::changeEvent(QEvent* event)
{
    CDlgTT::changeEvent(event);
    QWidget* mainWindow = event->type() == QEvent::WindowStateChange ? FindMainWindow() : nullptr;
    if (mainWindow && mainWindow->isMinimized() != isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() ^ Qt::WindowMinimized);
}

} // namespace CorvuGui
