// The application's start-up and shut-down.

#include "mirel/app/app_mirel.h"

#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_about.h"
#include "mirel/app/dialogs/dlg_title.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/help_window.h"
#include "mirel/app/installation.h"
#include "mirel/app/pictures.h"
#include "mirel/app/settings_names.h"
#include "mirel/model/plugin.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/io/paths.h"
#include "corvu/gui/dialogs/help.h"
#include "mirel/res/app_texts.h"
#include "mirel/res/workbench_strings.h"
#include "platform/exception.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr QRect kFirstFrameRect(0, 0, 400, 300);
constexpr int kDefaultFontSize = 7;

CAppMirel* theApp = nullptr;

bool IsSwitch(const CString& argument, const char* name)
{
    return argument.CompareNoCase(name) == 0;
}

/// The window manager has the last word on the size, for which the first layout is then made.
void WaitUntilExposed(const QWidget& window)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(1s);
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    } while (!window.windowHandle()->isExposed() && !window.isMinimized() && !deadline.hasExpired());
}

} // namespace

CAppMirel& App()
{
    return *theApp;
}

CAppMirel::CAppMirel(const TViewFactory& views, std::vector<CString> arguments)
    : CAppCv("Mirel"), m_views(views), m_arguments(std::move(arguments))
{
    theApp = this;
    SetRegistryKey("Dunmore");
    Corvu::SetAppStrings(WorkbenchStrings());
    InitWorkbenchResources();

    AddWorkspaceCommands();
    AddWindowCommands();
    AddScheduleCommands();
    AddToolCommands();
}

CAppMirel::~CAppMirel()
{
    CAppMirel::ExitInstance();
    theApp = nullptr;
}

bool CAppMirel::InitInstance()
{
    Prepare();
    const bool install = m_arguments.size() == 1 && IsSwitch(m_arguments[0], "/Register");
    if (install ||
        std::ranges::any_of(m_arguments, [](auto& text) { return IsSwitch(text, "/Unregister"); })) {
        RunRegistration(install);
        return false;
    }

    // As after "/Register", which most users never run: with no place of its own yet, fill the screen.
    using namespace Setting;
    if (GetUserInt(kPlacement, kState, -1) < 0 && GetUserInt(kPlacement, kWidth, -1) < 0)
        WriteUserInt(kPlacement, kState, kMaximized);

    CreateWindows();
    CDlgTitle().DoModal();
    ShowMainWindow();
    ShowAbout(false);

    const auto file =
        std::ranges::find_if(m_arguments, [](auto& text) { return !IsSwitch(text, "/Register"); });
    if (file == m_arguments.end())
        SendCommand(ID_WORKSPACE_NEW);
    else if (!OpenCommandLineFile(CorvuIO::GetFullPath(*file)))
        return false;
    m_started = true;
    return true;
}

void CAppMirel::StartEmpty()
{
    Prepare();
    CreateWindows();
    ShowMainWindow();
    m_started = true;
}

int CAppMirel::ExitInstance()
{
    if (m_mainFrame) {
        SaveWindowPlacement();
        CloseModelessWindows();
        m_mainFrame.reset();
    }
    m_templates = {};
    m_activeSchedule = nullptr;
    EmptySortedJobs();
    EmptySortedSchedules();
    ResetModel();
    CorvuGui::SetHelpHandler({});
    const int exitCode = CAppCv::ExitInstance();
    return m_commandLineFailed ? EXIT_FAILURE : exitCode;
}

void CAppMirel::Prepare()
{
    TPluginFolders& folders = PluginFolders();
    folders.program = CorvuIO::GetExePath();
    folders.root = GetMachineString(Setting::kVital, Setting::kPluginRoot, folders.program);
    CorvuIO::AppendSlash(folders.root);
    m_vendorFolderName = GetMachineString(Setting::kVital, Setting::kVendor, "A");

    for (const EWindow window : kAllWindows)
        m_templates[window] = std::make_unique<CDocTmpSmart>(window, m_views);

    QApplication::setWindowIcon(LoadPicture("orvik"));
    CorvuGui::SetHelpHandler(CHelpWindow::ShowContext);
}

void CAppMirel::RunRegistration(bool install)
{
    try {
        install ? RegisterProgram() : UnregisterShellFileTypes();
    } catch (const CException& exception) {
        m_commandLineFailed = true;
        unsigned helpId = 0;
        const CString reason = Corvu::GetExceptionMsg(exception, &helpId);
        CorvuGui::AfxMB(reason + '\n' + Corvu::LoadAppString(IDS_CONTACT_DEVELOPERS), helpId);
    }
}

void CAppMirel::RegisterProgram()
{
    RegisterShellFileTypes();
    WriteUserInt(Setting::kPlacement, Setting::kState, Setting::kMaximized);
    InstallDefaultPlugins();
}

void CAppMirel::ReadViewSettings()
{
    using namespace Setting;
    m_fontFace = GetUserString(kView, kFace, "Times New Roman");
    m_fontSize = GetUserInt(kView, kSize, kDefaultFontSize);
    m_jobOrder = EJobOrder(std::clamp(GetUserInt(kView, kJobSort), 0, int(EJobOrder::ReleaseDate)));
    m_scheduleOrder = std::clamp(GetUserInt(kView, kScheduleSort), 0, kObjectiveCount);

    constexpr int kMakespanOnly = 1 << kMakespan;
    m_objectiveMask = GetUserInt(kView, kObjective, kMakespanOnly) & ((1 << kObjectiveCount) - 1);
    if (m_objectiveMask == 0)
        m_objectiveMask = kMakespanOnly;
}

void CAppMirel::CreateMainFrame()
{
    m_mainFrame = std::make_unique<CFrmMain>();
}

void CAppMirel::CreateWindows()
{
    Corvu::Guarded(InstallOnFirstStart);
    ReadViewSettings();
    CreateMainFrame();
    // The windows that bear the Sequence's title come before it.
    for (const EWindow window : {kGanttChart, kObjectiveChart, kLogBook, kMachinePark, kJobPool, kSequence}) {
        GetDocTemplate(window).OpenDocumentFile(nullptr, false);
        GetFrame(window)->setGeometry(kFirstFrameRect);
    }
    RedrawObjectiveChart();
}

void CAppMirel::ShowMainWindow()
{
    using namespace Setting;
    const QSize screen = GetScreenSize();
    m_mainFrame->SetNormalRect(
        {std::min(GetUserInt(kPlacement, kLeft), screen.width() * 4 / 5),
         std::min(GetUserInt(kPlacement, kTop), screen.height() * 4 / 5),
         std::min(GetUserInt(kPlacement, kWidth, screen.width() * 2 / 3), screen.width()),
         std::min(GetUserInt(kPlacement, kHeight, screen.height() * 2 / 3), screen.height())});
    m_mainFrame->UpdateCommands();

    const int state = GetUserInt(kPlacement, kState, kNormal);
    if (state == kMinimized)
        m_mainFrame->showMinimized();
    else if (state == kMaximized)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->show();
    if (state != kMinimized)
        m_mainFrame->activateWindow();
    WaitUntilExposed(*m_mainFrame);
}

void CAppMirel::SaveWindowPlacement()
{
    using namespace Setting;
    if (!m_started)
        return;
    const CFrmMain& frame = *m_mainFrame;
    WriteUserInt(kPlacement, kState,
                 frame.isMinimized()   ? kMinimized
                 : frame.isMaximized() ? kMaximized
                                       : kNormal);
    const QRect rect = frame.GetNormalRect();
    WriteUserInt(kPlacement, kLeft, rect.left());
    WriteUserInt(kPlacement, kTop, rect.top());
    WriteUserInt(kPlacement, kWidth, rect.width());
    WriteUserInt(kPlacement, kHeight, rect.height());
}

void CAppMirel::ShowAbout(bool fromMenu)
{
    CDlgAbout(fromMenu).DoModal();
}

std::optional<QRect> CAppMirel::GetMainWindowRect() const
{
    if (!m_mainFrame || !m_mainFrame->isVisible() || m_mainFrame->isMinimized())
        return std::nullopt;
    return m_mainFrame->frameGeometry();
}

QSize CAppMirel::GetScreenSize() const
{
    return QGuiApplication::primaryScreen()->size();
}
