#include "mirel/app/plugins/dlg_running.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/conversions.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/app/signal_beep.h"
#include "mirel/res/plugins_texts.h"
#include "platform/process.h"
#include "platform/text_codec.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSocketNotifier>

namespace {

constexpr int kTickMilliseconds = 200;
/// Of what a flooding program prints between two ticks, only the end is shown.
constexpr int kMaxConsoleText = 256 * 1024;
/// A process that has left the child's session may go on printing for ever.
constexpr int kMaxFinalReads = 16;

} // namespace

CDlgRunning::CDlgRunning(CorvuGui::TDialogForm form) : CDlgA(form)
{
    setWindowModality(Qt::ApplicationModal);
    OnClick(IDC_RUN_INTERRUPT, [this] { OnCancel(); });
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!Corvu::Guarded([this] { OnTimer(); }))
            reject();
    });
}

CDlgRunning::~CDlgRunning() = default;

void CDlgRunning::OnInitDialog()
{
    CDlgA::OnInitDialog();
    GotoDlgItem(IDC_RUN_INTERRUPT);
    if (InitRun() || !Start())
        EndDialog(IDCANCEL);
    else
        m_timer.start(kTickMilliseconds);
}

bool CDlgRunning::Watch(std::unique_ptr<CProcess> process)
{
    m_process = std::move(process);
    if (m_process && m_process->GetTerminalDescriptor() >= 0) {
        // A terminal holds little: reading it only at the ticks would slow down a talkative program.
        m_outputNotifier =
            std::make_unique<QSocketNotifier>(m_process->GetTerminalDescriptor(), QSocketNotifier::Read);
        connect(m_outputNotifier.get(), &QSocketNotifier::activated, this,
                [this] { Corvu::Guarded([this] { ReadConsole(); }); });
    }
    return m_process != nullptr;
}

bool CDlgRunning::IsWorking()
{
    return m_process && m_process->IsRunning();
}

void CDlgRunning::OnTimer()
{
    if (m_outputNotifier) {
        ReadConsole();
        ShowConsoleText();
        WatchForInput();
    }
    Tick();
    if (!IsWorking())
        Stop(EEndState::Normal);
}

/// True when there was something to read.
bool CDlgRunning::ReadConsole()
{
    const std::string output = m_process->ReadTerminal();
    m_outputNotifier->setEnabled(!m_process->IsTerminalDrained());
    if (output.empty())
        return false;

    m_quietTicks = 0;
    m_consoleText.Append(output);
    if (m_consoleText.GetLength() > 2 * kMaxConsoleText)
        m_consoleText = m_consoleText.Right(kMaxConsoleText);
    return true;
}

void CDlgRunning::ShowConsoleText()
{
    const int heldBack = m_inputState == EInputState::Finished ? 0 : IncompleteTailSize(m_consoleText.View());
    const CString text = m_consoleText.Left(m_consoleText.GetLength() - heldBack);
    m_consoleText = m_consoleText.Right(heldBack);
    if (!text.IsEmpty())
        OnNewText(text);
}

void CDlgRunning::WatchForInput()
{
    if (m_inputState != EInputState::Running)
        return;

    // Where the system does not tell what the child sleeps on, two whole ticks of silence stand for it.
    const EInputWait wait = m_process->GetInputWait();
    const bool quiet = m_quietTicks++ >= 2;
    if (wait == EInputWait::Yes || (wait == EInputWait::Perhaps && quiet)) {
        m_inputState = EInputState::WaitingForAnswer;
        OnInputWanted();
    }
}

void CDlgRunning::Continue(const CString& answer)
{
    if (m_inputState != EInputState::WaitingForAnswer)
        return;
    if (!m_process->WriteTerminal((answer + '\r').View()))
        SignalBeep(false);
    m_inputState = EInputState::Running;
    m_quietTicks = 0;
    // A whole tick gives the child the time to take the line, before it is seen waiting again.
    m_timer.start();
}

void CDlgRunning::Stop(EEndState state)
{
    if (std::exchange(m_inputState, EInputState::Finished) == EInputState::Finished)
        return;
    m_timer.stop();
    m_endState = state;
    Finish();
}

void CDlgRunning::Finish()
{
    m_process->Kill();
    if (m_outputNotifier) {
        for (int reads = 0; reads < kMaxFinalReads && ReadConsole();)
            ++reads;
        m_outputNotifier.reset();
        ShowConsoleText();
    }

    if (m_endState == EEndState::Interrupted)
        EndDialog(IDCANCEL);
    else
        ShowOutcome(m_process->Wait());
}

void CDlgRunning::ShowOutcome(int exitCode)
{
    if (m_endState == EEndState::Normal && exitCode != 0)
        m_endState = EEndState::Error;
    const bool success = m_endState == EEndState::Normal;
    const unsigned title = success                          ? IDS_RUN_READY
                           : m_endState == EEndState::Error ? IDS_RUN_ERROR
                                                            : IDS_RUN_TIMEOUT;
    setWindowTitle(ToQString(Corvu::AfxString(title, Corvu::IntToStr(exitCode))));

    auto& button = Item<QPushButton>(IDC_RUN_INTERRUPT);
    button.setText("&Close");
    CorvuGui::SetControlId(&button, success ? IDOK : IDCANCEL);
    button.setDefault(true);
    button.setFocus();

    raise();
    activateWindow();
    SignalBeep(success);
}

void CDlgRunning::OnOK()
{
    // An Enter too many, meant for the program, must not end it.
    if (m_inputState == EInputState::Finished)
        OnCancel();
}

void CDlgRunning::OnCancel()
{
    if (m_inputState == EInputState::Finished)
        EndDialog(m_endState == EEndState::Normal ? IDOK : IDCANCEL);
    else
        Stop(EEndState::Interrupted);
}

void CDlgRunning::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        CDlgA::keyPressEvent(event);
}
