// The commands that make, choose, copy and delete schedules, and those that sort the lists.

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_3_button.h"
#include "mirel/app/dialogs/dlg_manual.h"
#include "mirel/app/dialogs/dlg_parameter.h"
#include "mirel/app/dialogs/dlg_style.h"
#include "mirel/app/dialogs/model_check.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/settings_names.h"
#include "mirel/model/plugin.h"

#include "corvu/foundation/text/conversions.h"
#include "mirel/res/model_texts.h"

// A schedule that leaves the log book is deleted only after the windows have been updated, because until
// then they point to it.

namespace {

constexpr int kParameterDecimals = 6;

/// Sets the model's parameters and adds them to the name; false on Cancel.
bool AskForAtcsParameters(CString& name)
{
    CDlgParameter dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    AtcsParameters() = {dialog.m_k1, dialog.m_k2};
    name += " (" + Corvu::DoubleToStr(dialog.m_k1, kParameterDecimals) + ',' +
            Corvu::DoubleToStr(dialog.m_k2, kParameterDecimals) + ')';
    return true;
}

std::unique_ptr<TSchedule> CopyActiveSchedule()
{
    auto copy = std::make_unique<TSchedule>(*ActiveSchedule());
    copy->SetRandomColor();
    Schedules().MakeUniqueName(copy->m_name);
    return copy;
}

std::unique_ptr<TSchedule> CreateBlankSchedule()
{
    auto schedule = std::make_unique<TSchedule>();
    schedule->m_name = "Manual";
    schedule->AddMissingSequences();
    Schedules().MakeUniqueName(schedule->m_name);
    return schedule;
}

} // namespace

void CAppMirel::AddScheduleCommands()
{
    const auto hasActive = [this] { return m_activeSchedule != nullptr; };
    const auto hasSeveral = [] { return Schedules().GetSize() > 1; };

    OnCommandRange(ID_RULE_FIRST, ID_RULE_LAST, [this](unsigned id) { OnRule(id); });
    OnCommand(ID_MANUAL_ENTRY, [this] { OnManualEntry(); });
    OnCommandRange(
        ID_PLUGIN_FIRST, ID_PLUGIN_LAST, [this](unsigned id) { OnRunPlugin(id); },
        [](unsigned id) { return TPlugin().LoadForCommand(int(id)); });
    OnCommandRange(
        ID_LOG_FIRST, ID_LOG_LAST, [this](unsigned id) { OnActivateSchedule(id); },
        [](unsigned id) { return int(id - ID_LOG_FIRST) < Schedules().GetSize(); },
        [this](unsigned id) { return Schedules().FindExact(m_activeSchedule) == int(id - ID_LOG_FIRST); });

    OnCommand(
        ID_SCHEDULE_COPY, [this] { OnCopySchedule(); }, hasActive);
    OnCommand(
        ID_SCHEDULE_EDIT, [this] { OnEditSchedule(); }, hasActive);
    OnCommand(
        ID_SCHEDULE_DELETE, [this] { OnDeleteSchedule(); }, hasSeveral);

    OnCommandRange(
        ID_JOB_SORT_NONE, ID_JOB_SORT_RELEASE, [this](unsigned id) { OnJobSort(id); },
        [](unsigned) { return Jobs().GetSize() > 1; },
        [this](unsigned id) { return m_jobOrder == EJobOrder(id - ID_JOB_SORT_NONE); });
    OnCommandRange(
        ID_SCHEDULE_SORT_NAME, ID_SCHEDULE_SORT_LAST, [this](unsigned id) { OnScheduleSort(id); },
        [hasSeveral](unsigned) { return hasSeveral(); },
        [this](unsigned id) { return m_scheduleOrder == int(id - ID_SCHEDULE_SORT_NAME); });
}

void CAppMirel::OnRule(unsigned id)
{
    if (!CheckModel())
        return;
    const auto rule = ERule(id - ID_RULE_FIRST);
    CString name = GetRuleShortName(rule);
    if (rule == ERule::ATCS && !AskForAtcsParameters(name))
        return;

    auto schedule = std::make_unique<TSchedule>();
    schedule->Dispatch(rule);
    schedule->m_name = name;
    StoreRuleSchedule(std::move(schedule));
}

void CAppMirel::StoreRuleSchedule(std::unique_ptr<TSchedule> schedule)
{
    std::unique_ptr<TSchedule> overwritten;
    if (TSchedule* namesake = Schedules().FindKey(schedule->m_name)) {
        const int answer =
            *namesake == *schedule ? IDCANCEL : CDlg3Button(CDlg3Button::kScheduleConflict).DoModal();
        if (answer == IDOK) {
            Schedules().MakeUniqueName(schedule->m_name);
        } else if (answer == IDNO) {
            Schedules().RemoveExact(namesake);
            overwritten.reset(namesake);
        } else {
            return ActivateSchedule(namesake, false);
        }
    }
    Schedules().Add(schedule.get());
    ActivateSchedule(schedule.release(), true);
}

void CAppMirel::OnManualEntry()
{
    if (!CheckModel())
        return;
    std::unique_ptr<TSchedule> schedule = m_activeSchedule ? CopyActiveSchedule() : CreateBlankSchedule();
    if (CDlgManual(*schedule).DoModal() != IDOK)
        return;

    const std::unique_ptr<TSchedule> overwritten = Schedules().AddOrReplace(schedule.get());
    ActivateSchedule(schedule.release(), true);
}

void CAppMirel::OnCopySchedule()
{
    std::unique_ptr<TSchedule> copy = CopyActiveSchedule();
    Schedules().InsertAt(Schedules().FindExact(m_activeSchedule) + 1, copy.get());
    ActivateSchedule(copy.release(), true);
}

void CAppMirel::OnEditSchedule()
{
    if (CDlgStyle::EditSchedule(*m_activeSchedule))
        UpdateData(kSequence, true);
}

void CAppMirel::OnDeleteSchedule()
{
    if (!m_activeSchedule || !ConfirmDelete(IDS_WORD_SCHEDULE))
        return;
    TScheduleArray& sorted = GetSortedSchedules();
    const int position = sorted.FindExact(m_activeSchedule);
    TSchedule* successor = sorted[position + 1 < sorted.GetSize() ? position + 1 : position - 1];

    const std::unique_ptr<TSchedule> deleted(m_activeSchedule);
    Schedules().RemoveExact(m_activeSchedule);
    ActivateSchedule(successor, true);
}

void CAppMirel::OnActivateSchedule(unsigned id)
{
    ActivateSchedule(Schedules()[int(id - ID_LOG_FIRST)], false);
}

void CAppMirel::OnJobSort(unsigned id)
{
    m_jobOrder = EJobOrder(id - ID_JOB_SORT_NONE);
    WriteUserInt(Setting::kView, Setting::kJobSort, int(m_jobOrder));
    EmptySortedJobs();
    GetDocTemplate(kJobPool).UpdateAllViews();
}

void CAppMirel::OnScheduleSort(unsigned id)
{
    m_scheduleOrder = int(id - ID_SCHEDULE_SORT_NAME);
    WriteUserInt(Setting::kView, Setting::kScheduleSort, m_scheduleOrder);
    EmptySortedSchedules();
    GetDocTemplate(kObjectiveChart).UpdateAllViews();
    GetDocTemplate(kLogBook).UpdateAllViews();
}
