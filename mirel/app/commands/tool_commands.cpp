// The commands of the Tools and Help menus.

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/commands/convert_files.h"
#include "mirel/app/dialogs/dlg_obj2.h"
#include "mirel/app/dialogs/dlg_options.h"
#include "mirel/app/dialogs/model_check.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/file_dialogs.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/help_window.h"
#include "mirel/app/settings_names.h"

#include "corvu/gui/drawing/wait_cursor.h"
#include "mirel/res/app_texts.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace {

/// The jobs with an operation whose workcenter is gone, under a name that another of their operations is
/// about to take.
TJobArray FindJobsWithClashingOrphans()
{
    TJobArray jobs;
    for (TJob* job : Jobs()) {
        const bool clash = std::ranges::any_of(job->m_route, [job](TOperation* operation) {
            const TWorkcenter* workcenter = operation->ResolveWorkcenter();
            TOperation* namesake = workcenter ? job->FindOperation(workcenter->m_genericName) : nullptr;
            return namesake && !namesake->ResolveWorkcenter();
        });
        if (clash)
            jobs.Add(job);
    }
    return jobs;
}

void GiveJobsGenericNames()
{
    int number = 0;
    for (TJob* job : Jobs()) {
        job->m_name = NumberedName('J', ++number);
        for (TOperation* operation : job->m_route) {
            if (const TWorkcenter* workcenter = operation->ResolveWorkcenter())
                operation->m_workcenterName = workcenter->m_genericName;
        }
    }
}

void GiveWorkcentersGenericNames()
{
    for (TWorkcenter* workcenter : Workcenters()) {
        const CString& name = workcenter->m_name = workcenter->m_genericName;
        int number = 0;
        for (TMachine* machine : workcenter->m_machines)
            machine->m_name = IsFlexibleMode() ? TWorkcenter::MakeMachineName(name, ++number) : name;
    }
}

void ShowWindowHelp()
{
    CFrmMain& mainFrame = *App().GetMainFrame();
    const CFrmSmart* active = mainFrame.GetActiveFrame();
    const CString title = active ? active->GetTemplate().GetTitle() : CString();
    CHelpWindow::Show(mainFrame, CHelpWindow::FindHeading(ToQString(title)));
}

} // namespace

void CAppMirel::AddToolCommands()
{
    const auto hasActive = [this] { return m_activeSchedule != nullptr; };
    OnCommand(
        ID_TOOLS_OBJECTIVES, [this] { OnObjectives(); }, hasActive);
    OnCommand(
        ID_TOOLS_PERFORMANCE, [this] { OnShopPerformance(); }, hasActive);
    OnCommand(ID_TOOLS_PLUGIN_MANAGER, [this] { OnPluginManager(); });
    OnCommand(ID_TOOLS_OPTIONS, [this] { OnOptions(); });
    OnCommand(ID_TOOLS_GENERIC_NAMES, [this] { OnGenericNames(); });
    OnCommand(ID_TOOLS_CONVERT_FILES, [this] { OnConvertFiles(); });

    OnCommand(ID_HELP_TOPICS, [this] { CHelpWindow::Show(*m_mainFrame); });
    OnCommand(ID_HELP_WINDOW, ShowWindowHelp);
    OnCommand(ID_HELP_CONTEXT, [this] { CHelpWindow::EnterContextMode(*m_mainFrame); });
    OnCommand(ID_APP_ABOUT, [this] { ShowAbout(true); });
}

void CAppMirel::OnObjectives()
{
    CDlgObj2 dialog(m_objectiveMask);
    if (dialog.DoModal() != IDOK)
        return;
    m_objectiveMask = dialog.m_mask;
    WriteUserInt(Setting::kView, Setting::kObjective, m_objectiveMask);
    RedrawObjectiveChart();
    GetDocTemplate(kObjectiveChart).ActivateFrame();
}

void CAppMirel::OnOptions()
{
    CDlgOptions dialog(m_fontFace, m_fontSize, GetConfirmLevel());
    if (dialog.DoModal() != IDOK)
        return;
    m_fontFace = dialog.m_face;
    m_fontSize = dialog.m_size;
    WriteUserInt(Setting::kView, Setting::kConfirm, dialog.m_confirmLevel);
    WriteUserString(Setting::kView, Setting::kFace, m_fontFace);
    WriteUserInt(Setting::kView, Setting::kSize, m_fontSize);
    for (const EWindow window : kAllWindows) {
        GetFrame(window)->RecalcLayout();
        GetDocTemplate(window).UpdateAllViews();
    }
}

void CAppMirel::OnGenericNames()
{
    int number = 0;
    for (TWorkcenter* workcenter : Workcenters())
        workcenter->m_genericName = NumberedName('W', ++number);
    // Checked first, while the stray operation can still be told from the good one.
    if (const TJobArray jobs = FindJobsWithClashingOrphans(); jobs.GetSize() > 0 && !RepairRoutes(jobs))
        return;

    GiveJobsGenericNames();
    GiveWorkcentersGenericNames();
    EmptySortedJobs();
    for (const EWindow window : kDataWindows) {
        if (!GetDocument(window)->IsEmpty())
            UpdateData(window, true);
    }
}

void CAppMirel::OnConvertFiles()
{
    if (!CloseDataDocuments())
        return;
    SetFlexibleMode(false);
    SetShopType(EShopType::Job);
    UpdateData(kMachinePark, false);

    const CString path = PromptFileName({.filter = Corvu::LoadAppString(IDS_TEXT_FILE_FILTER)});
    if (path.IsEmpty())
        return;
    const CorvuGui::TWaitCursor wait;
    ConvertFiles(path);
}
