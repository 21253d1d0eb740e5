#include "mirel/app/commands/tool_bars.h"

#include "mirel/app/commands/command_actions.h"
#include "mirel/app/doc_tmp_smart.h"

#include <QToolBar>

namespace {

constexpr int kMainButtonSize = 24;
constexpr int kFrameButtonSize = 20;

QToolBar* CreateToolBar(int buttonSize)
{
    auto* bar = new QToolBar;
    bar->setIconSize({buttonSize, buttonSize});
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

void AddOwnButtons(QToolBar& bar, EWindow window, TCommandActions& actions)
{
    switch (window) {
    case kMachinePark:
        return actions.AddTo(bar, {ID_WORKCENTER_ADD, ID_WORKCENTER_EDIT, ID_WORKCENTER_DELETE, kSeparator,
                                   ID_MACHINE_ADD, ID_MACHINE_EDIT, ID_MACHINE_DELETE});
    case kJobPool:
        return actions.AddTo(bar, {ID_JOB_ADD, ID_JOB_EDIT, ID_JOB_DELETE, kSeparator, ID_OPERATION_ADD,
                                   ID_OPERATION_EDIT, ID_OPERATION_DELETE});
    case kSequence:
        return actions.AddTo(bar, {ID_TOOLS_PERFORMANCE});
    case kGanttChart:
        return actions.AddTo(bar, {ID_GANTT_LONGER, ID_GANTT_SHORTER, ID_GANTT_WIDER, ID_GANTT_NARROWER,
                                   ID_GANTT_FIT, kSeparator, ID_GANTT_GRID_LINES, ID_GANTT_JOB_NAMES,
                                   ID_GANTT_LATE_JOBS, ID_GANTT_STATUS_PAIRS});
    case kObjectiveChart:
    case kLogBook:
        return actions.AddTo(bar, {ID_SCHEDULE_COPY, ID_SCHEDULE_EDIT, ID_SCHEDULE_DELETE, kSeparator,
                                   ID_TOOLS_OBJECTIVES, ID_TOOLS_PERFORMANCE});
    }
}

} // namespace

QToolBar* CreateMainToolBar(TCommandActions& actions)
{
    QToolBar* bar = CreateToolBar(kMainButtonSize);
    actions.AddTo(*bar, {ID_WORKSPACE_NEW, ID_WORKSPACE_SAVE, ID_WORKSPACE_PRINT, ID_WORKSPACE_SETTINGS});
    actions.AddTo(*bar, {kSeparator, ID_WINDOW_MACHINE_PARK, ID_WINDOW_JOB_POOL, ID_WINDOW_SEQUENCE,
                         ID_WINDOW_GANTT_CHART, ID_WINDOW_OBJECTIVE_CHART, ID_WINDOW_LOG_BOOK});
    actions.AddTo(*bar, {kSeparator, ID_LAYOUT_DATA_INPUT, ID_LAYOUT_SINGLE_SCHEDULE,
                         ID_LAYOUT_MULTIPLE_SCHEDULES, ID_LAYOUT_SCHEDULE_ANALYSIS});
    actions.AddTo(*bar, {kSeparator, ID_WINDOW_TILE, ID_WINDOW_CASCADE, kSeparator, ID_HELP_WINDOW});
    return bar;
}

QToolBar* CreateFrameToolBar(const CDocTmpSmart& window, TCommandActions& actions)
{
    QToolBar* bar = CreateToolBar(kFrameButtonSize);
    if (window.GetMruIndex())
        actions.AddTo(*bar, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_APPEND, ID_FILE_SAVE});
    actions.AddTo(*bar, {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, kSeparator});
    AddOwnButtons(*bar, window.GetIndex(), actions);
    return bar;
}
