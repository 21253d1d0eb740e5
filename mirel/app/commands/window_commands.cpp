// The commands that show and arrange the six windows.

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/commands/tiling.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/frm_smart.h"

#include <QStyle>

#include <algorithm>

namespace {

std::set<EWindow> GetLayoutWindows(unsigned id)
{
    switch (id) {
    case ID_LAYOUT_DATA_INPUT:
        return {kMachinePark, kJobPool};
    case ID_LAYOUT_SINGLE_SCHEDULE:
        return {kGanttChart, kSequence, kJobPool};
    case ID_LAYOUT_MULTIPLE_SCHEDULES:
        return {kGanttChart, kSequence, kLogBook, kJobPool};
    default:
        return {kLogBook, kObjectiveChart};
    }
}

/// The visible windows that are minimised, or those that are not; a maximised one is restored.
std::set<EWindow> CollectWindows(bool minimized)
{
    std::set<EWindow> windows;
    for (const EWindow window : kAllWindows) {
        CFrmSmart* frame = App().GetFrame(window);
        if (!frame || frame->isHidden() || frame->isMinimized() != minimized)
            continue;
        if (!minimized && frame->isMaximized())
            frame->showNormal();
        windows.insert(window);
    }
    return windows;
}

} // namespace

void CAppMirel::AddWindowCommands()
{
    OnCommandRange(
        ID_WINDOW_MACHINE_PARK, ID_WINDOW_LOG_BOOK, [this](unsigned id) { OnShowWindow(id); }, {},
        [this](unsigned id) {
            return m_mainFrame->GetActiveFrame() == GetFrame(EWindow(id - ID_WINDOW_MACHINE_PARK));
        });
    OnCommandRange(ID_LAYOUT_DATA_INPUT, ID_LAYOUT_SCHEDULE_ANALYSIS,
                   [this](unsigned id) { OnWindowLayout(id); });
    OnCommand(ID_WINDOW_TILE, [this] { OnTile(); });
    OnCommand(ID_WINDOW_CASCADE, [this] { OnCascade(); });
}

void CAppMirel::OnShowWindow(unsigned id)
{
    GetDocTemplate(EWindow(id - ID_WINDOW_MACHINE_PARK)).ActivateFrame();
}

void CAppMirel::ApplyDefaultLayout()
{
    OnWindowLayout(
        std::min<unsigned>(ID_LAYOUT_DATA_INPUT + Schedules().GetSize(), ID_LAYOUT_MULTIPLE_SCHEDULES));
}

void CAppMirel::OnWindowLayout(unsigned id)
{
    // A maximised window would hand that state on to each one that is shown after it.
    const std::set<EWindow> open = CollectWindows(false);
    const std::set<EWindow> wanted = GetLayoutWindows(id);
    for (const EWindow window : kAllWindows) {
        if (wanted.contains(window))
            GetFrame(window)->showNormal();
        else if (open.contains(window))
            GetFrame(window)->showMinimized();
    }
    OnTile();
}

QRect CAppMirel::ArrangeIcons()
{
    QRect area = m_mainFrame->GetClientArea();
    const std::set<EWindow> icons = CollectWindows(true);
    if (icons.empty())
        return area;

    const QSize icon = GetFrame(*icons.begin())->size();
    const int perRow = std::max(area.width() / std::max(icon.width(), 1), 1);
    const int rows = (int(icons.size()) - 1) / perRow + 1;
    area.setHeight(area.height() - rows * icon.height());
    int index = 0;
    for (const EWindow window : icons) {
        GetFrame(window)->move(index % perRow * icon.width(), area.height() + index / perRow * icon.height());
        ++index;
    }
    return area;
}

void CAppMirel::OnTile()
{
    const std::set<EWindow> windows = CollectWindows(false);
    const QRect area = ArrangeIcons();
    if (windows.empty())
        return;
    for (const auto& [window, place] : TileWindows(windows, area))
        GetFrame(window)->setGeometry(place);
    FitGanttChart();
    ActivateNextFrame();
}

void CAppMirel::OnCascade()
{
    const std::set<EWindow> windows = CollectWindows(false);
    const QRect area = ArrangeIcons();
    if (windows.empty())
        return;

    const int step = m_mainFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int spread = (int(windows.size()) - 1) * step;
    QRect place = area.adjusted(0, 0, -spread, -spread);
    for (const EWindow window : windows) {
        GetFrame(window)->setGeometry(place);
        GetFrame(window)->raise();
        place.translate(step, step);
    }
    FitGanttChart();
    ActivateNextFrame();
}
