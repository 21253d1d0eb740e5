#include "mirel/app/commands/command_table.h"

#include "mirel/app/commands/command_ids.h"
#include "mirel/model/objective.h"
#include "mirel/model/rule.h"

#include "corvu/foundation/text/conversions.h"

#include <algorithm>

namespace {

constexpr TCommandLook kLooks[] = {
    {ID_WORKSPACE_NEW, "&New...", "workspace_new", "Ctrl+Shift+N"},
    {ID_WORKSPACE_SAVE, "&Save", "workspace_save", "Ctrl+Shift+S"},
    {ID_WORKSPACE_SAVE_AS, "Save &As..."},
    {ID_WORKSPACE_SETTINGS, "Se&ttings...", "workspace_settings"},
    {ID_WORKSPACE_PRINT, "&Print...", "workspace_print", "Ctrl+Shift+P"},
    {ID_APP_EXIT, "E&xit"},

    {ID_FILE_NEW, "&New", "file_new", "Ctrl+N"},
    {ID_FILE_OPEN, "&Open...", "file_open", "Ctrl+O"},
    {ID_FILE_APPEND, "App&end...", "file_append"},
    {ID_FILE_SAVE, "&Save", "file_save", "Ctrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {ID_FILE_PRINT, "&Print...", "file_print", "Ctrl+P"},
    {ID_FILE_PRINT_DIRECT, "&Print", "file_print"},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "file_print_preview"},

    {ID_MANUAL_ENTRY, "&Manual Entry..."},

    {ID_WORKCENTER_ADD, "&Add Workcenter...", "workcenter_add"},
    {ID_WORKCENTER_EDIT, "&Edit Workcenters...", "workcenter_edit"},
    {ID_WORKCENTER_DELETE, "&Delete Workcenters", "workcenter_delete"},
    {ID_MACHINE_ADD, "&Add Machines...", "machine_add"},
    {ID_MACHINE_EDIT, "&Edit Machines...", "machine_edit"},
    {ID_MACHINE_DELETE, "&Delete Machines", "machine_delete"},

    {ID_JOB_ADD, "&Add Jobs...", "job_add"},
    {ID_JOB_EDIT, "&Edit Jobs...", "job_edit"},
    {ID_JOB_DELETE, "&Delete Jobs", "job_delete"},
    {ID_OPERATION_ADD, "&Add Operation...", "operation_add"},
    {ID_OPERATION_EDIT, "&Edit Operation...", "operation_edit"},
    {ID_OPERATION_DELETE, "&Delete Operations", "operation_delete"},
    {ID_JOB_SORT_NONE, "as &Entered"},
    {ID_JOB_SORT_TIME, "by &Processing Time"},
    {ID_JOB_SORT_DUE, "by &Due Date"},
    {ID_JOB_SORT_WEIGHT, "by &Weight"},
    {ID_JOB_SORT_RELEASE, "by &Release Date"},

    {ID_GANTT_LONGER, "&Longer", "gantt_longer"},
    {ID_GANTT_SHORTER, "&Shorter", "gantt_shorter"},
    {ID_GANTT_WIDER, "&Wider", "gantt_wider"},
    {ID_GANTT_NARROWER, "&Narrower", "gantt_narrower"},
    {ID_GANTT_FIT, "&Fit", "gantt_fit"},
    {ID_GANTT_GRID_LINES, "&Grid Lines", "gantt_grid_lines"},
    {ID_GANTT_JOB_NAMES, "&Job Names", "gantt_job_names"},
    {ID_GANTT_LATE_JOBS, "&Late Jobs", "gantt_late_jobs"},
    {ID_GANTT_STATUS_PAIRS, "&Status Pairs", "gantt_status_pairs"},

    {ID_SCHEDULE_COPY, "&Copy Schedule", "schedule_copy"},
    {ID_SCHEDULE_EDIT, "&Edit Schedule...", "schedule_edit"},
    {ID_SCHEDULE_DELETE, "&Delete Schedule", "schedule_delete"},
    {ID_SCHEDULE_SORT_NAME, "by &Name"},

    {ID_TOOLS_OBJECTIVES, "&Objectives...", "objectives"},
    {ID_TOOLS_PERFORMANCE, "&Performance...", "performance"},
    {ID_TOOLS_PLUGIN_MANAGER, "Plug-in &Manager...", "plugin"},
    {ID_TOOLS_OPTIONS, "Op&tions..."},
    {ID_TOOLS_GENERIC_NAMES, "&Generic Names"},
    {ID_TOOLS_CONVERT_FILES, "&Convert Files..."},

    {ID_WINDOW_MACHINE_PARK, "&1 Machine Park", "window_machine_park"},
    {ID_WINDOW_JOB_POOL, "&2 Job Pool", "window_job_pool"},
    {ID_WINDOW_SEQUENCE, "&3 Sequence", "window_sequence"},
    {ID_WINDOW_GANTT_CHART, "&4 Gantt Chart", "window_gantt_chart"},
    {ID_WINDOW_OBJECTIVE_CHART, "&5 Objective Chart", "window_objective_chart"},
    {ID_WINDOW_LOG_BOOK, "&6 Log Book", "window_log_book"},
    {ID_LAYOUT_DATA_INPUT, "&Data Input", "layout_data_input"},
    {ID_LAYOUT_SINGLE_SCHEDULE, "&Single Schedule", "layout_single_schedule"},
    {ID_LAYOUT_MULTIPLE_SCHEDULES, "&Multiple Schedules", "layout_multiple_schedules"},
    {ID_LAYOUT_SCHEDULE_ANALYSIS, "Schedule &Analysis", "layout_schedule_analysis"},
    {ID_WINDOW_TILE, "&Tile", "window_tile"},
    {ID_WINDOW_CASCADE, "&Cascade", "window_cascade"},

    {ID_HELP_TOPICS, "&Help Topics"},
    {ID_HELP_CONTEXT, "&What's This?", nullptr, "Shift+F1"},
    {ID_HELP_WINDOW, "&Help", "help", "F1"},
    {ID_APP_ABOUT, "&About Orvik..."},
};

/// The letter that each objective's name offers as its mnemonic in the Sort menu.
constexpr char kObjectiveMnemonics[kObjectiveCount + 1] = "RMxLFTWd";

} // namespace

const TCommandLook* FindCommandLook(unsigned id)
{
    const auto* found = std::ranges::find(kLooks, id, &TCommandLook::id);
    return found == std::end(kLooks) ? nullptr : found;
}

CString GetCommandText(unsigned id)
{
    if (const TCommandLook* look = FindCommandLook(id))
        return look->menuText;
    if (IsAmong(id, ID_RULE_FIRST, ID_RULE_LAST))
        return '&' + Corvu::IntToStr(id - ID_RULE_FIRST + 1) + ' ' +
               GetRuleShortName(ERule(id - ID_RULE_FIRST));
    if (IsAmong(id, ID_SCHEDULE_SORT_NAME, ID_SCHEDULE_SORT_LAST)) {
        const int objective = int(id - ID_SCHEDULE_SORT_NAME) - 1;
        const CString name = GetObjectiveName(objective);
        const int mnemonic = name.Find(kObjectiveMnemonics[objective]);
        return "by " + name.Left(mnemonic) + '&' + name.Mid(mnemonic);
    }
    return {};
}

bool IsCheckCommand(unsigned id)
{
    return IsAmong(id, ID_JOB_SORT_NONE, ID_JOB_SORT_RELEASE) ||
           IsAmong(id, ID_SCHEDULE_SORT_NAME, ID_SCHEDULE_SORT_LAST) ||
           IsAmong(id, ID_GANTT_GRID_LINES, ID_GANTT_STATUS_PAIRS) ||
           IsAmong(id, ID_WINDOW_MACHINE_PARK, ID_WINDOW_LOG_BOOK) || IsAmong(id, ID_LOG_FIRST, ID_LOG_LAST);
}
