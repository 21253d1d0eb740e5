#include "mirel/app/app_mirel.h"

#include "corvu/foundation/io/files.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "mirel/app/dialogs/model_check.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/plugins/dlg_obj1.h"
#include "mirel/app/plugins/dlg_plugin_man.h"
#include "mirel/app/plugins/dlg_run_alg.h"
#include "mirel/app/plugins/plugin_files.h"
#include "mirel/model/plugin.h"
#include "mirel/model/workspace_files.h"
#include "mirel/res/plugins_texts.h"
#include "platform/exception.h"

#include <QScopeGuard>

#include <bit>

namespace {

constexpr char kMachineFile[] = "_user.mch";
constexpr char kJobFile[] = "_user.job";
constexpr char kSequenceFile[] = "_user.seq";

/// Room for hundreds of large schedules. Reading what a runaway plug-in wrote would freeze the workbench.
constexpr std::int64_t kLargestSequenceFile = 64 << 20;

bool ConfirmUnsupportedFeatures(const TPlugin& plugin)
{
    const int used =
        (AnySetupTimes() ? kFeatureSetupTimes : 0) | (AnyAvailabilityDates() ? kFeatureAvailabilityDates : 0);
    const int unsupported = used & ~plugin.m_dataFeatures;
    return unsupported == 0 ||
           App().Confirm(IDS_FEATURES_NOT_SUPPORTED, kConfirmCrucial,
                         Corvu::AfxString(IDS_FEATURES_NOT_SUPPORTED, FormatDataFeatures(unsupported)));
}

/// Settles the objective and the time limit of this run; false when it is not to go on.
bool PrepareRun(TPlugin& plugin)
{
    const unsigned objectives = plugin.m_objectives & kAllPluginObjectives;
    if (!ConfirmUnsupportedFeatures(plugin) || objectives == 0)
        return false;

    plugin.m_chosenObjective = std::countr_zero(objectives);
    if (std::has_single_bit(objectives) && !plugin.m_prompt)
        return true;

    CDlgObj1 dialog(plugin);
    if (dialog.DoModal() != IDOK)
        return false;
    plugin.m_chosenObjective = dialog.m_objective;
    plugin.m_timeLimit = dialog.m_timeLimit;
    return true;
}

void WriteExchangeFiles(const CString& folder, int simplifiedObjective)
{
    const CorvuGui::TWaitCursor wait;
    const TSimplifiedNamesScope names(simplifiedObjective);
    SaveModelFile(folder + kMachineFile, SerializeMachineFile);
    SaveModelFile(folder + kJobFile, SerializeJobFile);
}

void ReadSchedules(const CString& folder, int simplifiedObjective, int runningTime)
{
    if (!IsRegularFile(folder + kSequenceFile))
        return;
    if (CorvuIO::FileSize(folder + kSequenceFile) > kLargestSequenceFile)
        Corvu::ThrowMessage(IDS_SCHEDULES_TOO_LARGE);

    const CorvuGui::TWaitCursor wait;
    const TSimplifiedNamesScope names(simplifiedObjective);
    SetDefaultRunningTime(runningTime);
    const auto resetTime = qScopeGuard([] { SetDefaultRunningTime(0); });
    try {
        App().GetDocTemplate(kSequence).LoadFromPath(folder + kSequenceFile);
    } catch (const CException&) {
        // A plug-in that was stopped leaves a torn file; the schedules before the tear count.
    }
}

std::unique_ptr<CDlgRunAlg> CreateRunDialog(const TPlugin& plugin, const CString& folder)
{
    if (plugin.IsConsoleRun())
        return std::make_unique<CDlgRunCon>(plugin, folder);
    return std::make_unique<CDlgRunWin>(plugin, folder);
}

} // namespace

void CAppMirel::OnRunPlugin(unsigned id)
{
    TPlugin plugin;
    if (plugin.LoadForCommand(int(id)))
        RunPlugin(plugin);
}

void CAppMirel::RunPlugin(TPlugin& plugin)
{
    if (!CheckModel() || !PrepareRun(plugin))
        return;

    const int simplifiedObjective = plugin.m_simplifiedFormat ? plugin.m_chosenObjective : 0;
    const TPrivateFolder folder;
    WriteExchangeFiles(folder.GetPath(), simplifiedObjective);

    const auto dialog = CreateRunDialog(plugin, folder.GetPath());
    dialog->setParent(GetMainWnd(), dialog->windowFlags());
    const int result = dialog->DoModal();

    const int oldCount = Schedules().GetSize();
    ReadSchedules(folder.GetPath(), simplifiedObjective, dialog->GetElapsedSeconds());
    if (Schedules().GetSize() > oldCount)
        ActivateSchedule(Schedules()[oldCount], true);
    else if (result == IDOK)
        CorvuGui::AfxMB(IDS_NO_VALID_SCHEDULES);
}

void CAppMirel::OnPluginManager()
{
    CDlgPluginMan().DoModal();
}
