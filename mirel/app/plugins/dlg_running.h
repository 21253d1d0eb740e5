#pragma once

#include "mirel/app/dialogs/dlg_a.h"

#include <QTimer>

class CProcess;
class QSocketNotifier;

/// Watches a child process, and its terminal if it has one, until it ends or the user interrupts it. The
/// dialog then stays open to tell how it ended, and gives IDOK only after exit code 0. Nothing of the child
/// is left by then.
class CDlgRunning : public CDlgA
{
public:
    ~CDlgRunning() override;

protected:
    enum class EEndState { Normal, Error, Timeout, Interrupted };

    explicit CDlgRunning(CorvuGui::TDialogForm form);

    /// True to refuse the run.
    virtual bool InitRun() { return false; }
    /// Starts the work, usually with `Watch`. False ends the dialog.
    virtual bool Start() = 0;
    virtual bool IsWorking();
    /// Called five times a second while the work goes on.
    virtual void Tick() {}
    virtual void Finish();
    virtual void OnNewText(const CString& /*text*/) {}
    /// The child waits for a line, which is to be given to `Continue`.
    virtual void OnInputWanted() { Continue("1"); }

    /// False for null.
    bool Watch(std::unique_ptr<CProcess> process);
    void Continue(const CString& answer);
    /// Ends the watch and calls `Finish`.
    void Stop(EEndState state);
    EEndState GetEndState() const { return m_endState; }

    void OnInitDialog() override;
    void OnOK() override;
    /// Interrupts the work, or closes the dialog after its end.
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class EInputState { Running, WaitingForAnswer, Finished };

    void OnTimer();
    bool ReadConsole();
    void ShowConsoleText();
    void WatchForInput();
    void ShowOutcome(int exitCode);

    std::unique_ptr<CProcess> m_process;
    std::unique_ptr<QSocketNotifier> m_outputNotifier; ///< null without a terminal
    QTimer m_timer;
    EEndState m_endState = EEndState::Normal;
    EInputState m_inputState = EInputState::Running;
    CString m_consoleText; ///< read and not yet shown
    int m_quietTicks = 0;  ///< since the last output or answer
};
