#include "mirel/app/plugins/dlg_run_alg.h"

#include "corvu/foundation/text/conversions.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/app/signal_beep.h"
#include "mirel/model/plugin.h"
#include "platform/process.h"
#include "platform/text_codec.h"

#include "ui_run_console.h"
#include "ui_run_window.h"

#include <QCloseEvent>
#include <QScreen>

using CorvuGui::Form;

namespace {

/// The seconds that a plug-in has for writing its result after the time limit.
constexpr int kGraceSeconds = 5;

} // namespace

CDlgRunAlg::CDlgRunAlg(CorvuGui::TDialogForm form, const TPlugin& plugin, CString folder)
    : CDlgRunning(form), m_plugin(plugin), m_folder(std::move(folder))
{}

bool CDlgRunAlg::Start()
{
    m_clock.start();
    ShowElapsedTime();
    return Watch(m_plugin.StartProcess(m_folder));
}

void CDlgRunAlg::Tick()
{
    m_elapsed = int(m_clock.elapsed() / 1000);
    ShowElapsedTime();
    if (m_plugin.m_enforce && m_elapsed - kGraceSeconds >= m_plugin.m_timeLimit && IsWorking())
        Stop(EEndState::Timeout);
}

void CDlgRunAlg::ShowElapsedTime()
{
    CString text = Corvu::IntToStr(m_elapsed);
    if (m_plugin.m_prompt)
        text += " / " + Corvu::IntToStr(m_plugin.m_timeLimit);
    SetDlgItemText(IDC_RUN_TIME, text + " sec");
    EnableDlgItem(IDC_RUN_TIME, !m_plugin.m_prompt || m_elapsed >= m_plugin.m_timeLimit);
}

void CDlgRunAlg::Finish()
{
    if (m_mirror)
        m_mirror->CancelInput();
    CDlgRunning::Finish();
}

void CDlgRunAlg::OnNewText(const CString& text)
{
    m_mirror->AppendText(ToQString(text));
}

void CDlgRunAlg::OnInputWanted()
{
    m_mirror->BeginInput([this](const QString& line) { Continue(ToCString(line)); });
    m_mirror->window()->raise();
    m_mirror->activateWindow();
    SignalBeep(true);
}

CDlgRunCon::CDlgRunCon(const TPlugin& plugin, CString folder)
    : CDlgRunAlg(Form<Ui::RunConsoleForm>(), plugin, std::move(folder))
{
    m_mirror = &Item<CConsoleView>(IDC_RUN_CONSOLE);
}

bool CDlgRunCon::InitRun()
{
    StartAutoResize();
    m_mirror->setFocus();
    return CDlgRunAlg::InitRun();
}

CDlgRunWin::CDlgRunWin(const TPlugin& plugin, CString folder)
    : CDlgRunAlg(Form<Ui::RunWindowForm>(), plugin, std::move(folder))
{
    if (plugin.m_programType != EProgramType::Console)
        return;
    // As a child of the modal dialog the window still takes input, and stays in front of the workbench.
    m_mirror = new CConsoleView(this);
    m_mirror->setWindowFlag(Qt::Dialog);
    m_mirror->setWindowTitle(ToQString(plugin.m_name));
    m_mirror->installEventFilter(this);
}

void CDlgRunWin::setVisible(bool visible)
{
    // A window manager keeps the console with the dialog only if it has seen the dialog first.
    CDlgRunAlg::setVisible(visible);
    if (!m_mirror || m_mirror->isVisible() == visible)
        return;
    if (visible)
        ShowConsoleWindow();
    else
        m_mirror->hide();
}

/// The dialog moves down, so that the window does not cover it.
void CDlgRunWin::ShowConsoleWindow()
{
    const int titleRoom = 3 * fontMetrics().height();
    QRect pair(QPoint(), m_mirror->sizeHint() + QSize(0, titleRoom + height()));
    pair.moveCenter(geometry().center());
    pair.moveTop(std::max(pair.top(), screen()->availableGeometry().top() + titleRoom));

    m_mirror->setGeometry(QRect(pair.topLeft(), m_mirror->sizeHint()));
    setGeometry(geometry().x(), pair.bottom() - height(), width(), height());
    m_mirror->show();
}

bool CDlgRunWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_mirror || event->type() != QEvent::Close)
        return CDlgRunAlg::eventFilter(watched, event);
    event->ignore();
    reject();
    return true;
}
