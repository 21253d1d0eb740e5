#pragma once

#include "mirel/app/plugins/dlg_running.h"

#include <QElapsedTimer>

class CConsoleView;
class TPlugin;

/// Runs a plug-in in the folder of the exchange files, shows the time that it takes, and ends it five
/// seconds after its time limit if the descriptor asks for that.
class CDlgRunAlg : public CDlgRunning
{
public:
    /// The whole seconds last shown.
    int GetElapsedSeconds() const { return m_elapsed; }

protected:
    /// The descriptor must outlive the dialog.
    CDlgRunAlg(CorvuGui::TDialogForm form, const TPlugin& plugin, CString folder);

    bool Start() override;
    void Tick() override;
    void Finish() override;
    void OnNewText(const CString& text) override;
    void OnInputWanted() override;

    /// A console program must be given one before it starts.
    CConsoleView* m_mirror = nullptr;

private:
    void ShowElapsedTime();

    const TPlugin& m_plugin;
    CString m_folder;
    QElapsedTimer m_clock;
    int m_elapsed = 0;
};

/// The run of a console program, whose output and questions appear in the dialog.
class CDlgRunCon : public CDlgRunAlg
{
public:
    CDlgRunCon(const TPlugin& plugin, CString folder);

protected:
    bool InitRun() override;
};

/// The run of a program that has windows of its own, or of a console program that is given one.
class CDlgRunWin : public CDlgRunAlg
{
public:
    CDlgRunWin(const TPlugin& plugin, CString folder);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowConsoleWindow();
};
