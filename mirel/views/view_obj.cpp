#include "mirel/views/view_obj.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/drawing_helpers.h"
#include "mirel/app/tiles.h"
#include "mirel/views/legend_layout.h"
#include "mirel/views/objective_plot.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr unsigned kAllObjectives = (1U << kObjectiveCount) - 1;

/// Returns the room for the button's content.
QRect DrawButtonFrame(TDrawContext& dc, const QRect& rect, bool pressed)
{
    using enum TSysColor;
    dc.Draw3dRect(rect, GetSysColor(pressed ? DarkShadow : ButtonHighlight), GetSysColor(DarkShadow));
    dc.Draw3dRect(Deflated(rect, 1, 1), GetSysColor(pressed ? ButtonShadow : Light),
                  GetSysColor(pressed ? ButtonHighlight : ButtonShadow));
    const QRect inner = Deflated(rect, 2, 2);
    return pressed ? inner.adjusted(1, 1, 0, 0) : inner.adjusted(0, 0, -1, -1);
}

void DrawLegendEntry(TDrawContext& dc, const CViewObj::TRectData& entry, bool printer)
{
    const TSchedule& schedule = *entry.schedule;
    DrawCheckBox(dc, entry.box, schedule.m_shown);

    // Paper has no button, and there the tile is as high as the box.
    const int inset = entry.box.top() - entry.entry.top();
    const QRect face = printer ? Deflated(entry.entry, inset, inset)
                               : DrawButtonFrame(dc, entry.entry, &schedule == ActiveSchedule());
    const QRect content = Deflated(face, 1, 1);
    const int side = content.height();
    DrawTile(dc, schedule, QRect(content.topLeft(), QSize(side, side)), "");
    TextInRect(dc, content.adjusted(side + side / 2, 0, 0, 0), schedule.m_name);
}

} // namespace

void CViewObj::SetObjectiveMask(int mask)
{
    m_objectiveMask = unsigned(mask) & kAllObjectives;
    viewport()->update();
}

void CViewObj::OnDeleteContents()
{
    static_cast<TDDObj&>(GetScreenDrawData()).legend.clear();
}

const CViewObj::TArrRD& CViewObj::GetLegend()
{
    return static_cast<TDDObj&>(GetScreenDrawData()).legend;
}

TObjectivePlot CViewObj::CreatePlot() const
{
    const TScheduleArray& schedules = App().GetSortedSchedules();
    return {m_objectiveMask, {schedules.begin(), schedules.end()}};
}

std::unique_ptr<CViewSmart::TDDSmart> CViewObj::CreateDrawData(bool printer)
{
    return std::make_unique<TDDObj>(printer);
}

QSize CViewObj::ComputeLayout(TDrawContext& dc, QSize area, TDDObj& layout)
{
    layout.legend.clear();
    if (!ActiveSchedule())
        return {1, 1};

    const TDCStateSaver saver(dc);
    dc.SetFont(App().CreateUserFont(&dc));
    const TScheduleArray& schedules = App().GetSortedSchedules();
    QSize nameSize(0, dc.GetTextHeight());
    for (const TSchedule* schedule : schedules)
        nameSize = nameSize.expandedTo(dc.GetTextExtent(schedule->m_name));

    const TLegendLayout places(area, nameSize, schedules.GetSize(), dc.GetDpiY());
    layout.chartSide = places.GetChartSide();
    for (int entry = 0; TSchedule * schedule : schedules) {
        layout.legend.push_back({places.GetEntryRect(entry), places.GetBoxRect(entry), schedule});
        ++entry;
    }
    return places.GetExtent();
}

QSize CViewObj::GetExtent(TDrawContext& dc, TDDSmart& layout)
{
    return ComputeLayout(dc, GetClientSize(), static_cast<TDDObj&>(layout));
}

int CViewObj::CountPages(TDrawContext& dc, TDDSmart& layout, const TMargin&)
{
    ComputeLayout(dc, GetPageBodyRect().size(), static_cast<TDDObj&>(layout));
    return 1;
}

void CViewObj::DrawBody(TDrawContext& dc, QSize, TDDSmart& layout)
{
    if (m_objectiveMask == 0 || !ActiveSchedule())
        return;
    const auto& chart = static_cast<TDDObj&>(layout);
    const TDCStateSaver saver(dc);
    dc.SetFont(App().CreateUserFont(&dc));
    for (const TRectData& entry : chart.legend)
        DrawLegendEntry(dc, entry, chart.IsPrinter());
    CreatePlot().Draw(dc, chart.chartSide);
}

TSchedule* CViewObj::FindInLegend(QRect TRectData::*part, QPoint point)
{
    const TArrRD& legend = GetLegend();
    const auto hit =
        std::ranges::find_if(legend, [=](const TRectData& entry) { return (entry.*part).contains(point); });
    return hit == legend.end() ? nullptr : hit->schedule;
}

void CViewObj::OnClickAt(Qt::KeyboardModifiers, QPoint point)
{
    if (TSchedule* chosen = FindInLegend(&TRectData::entry, point)) {
        App().ActivateSchedule(chosen, false);
    } else if (TSchedule* toggled = FindInLegend(&TRectData::box, point)) {
        toggled->m_shown = !toggled->m_shown;
        viewport()->update();
    }
}

void CViewObj::OnDoubleClickAt(Qt::KeyboardModifiers, QPoint point)
{
    const TSchedule* schedule = FindInLegend(&TRectData::entry, point);
    App().SendCommand(schedule && schedule == ActiveSchedule() ? ID_SCHEDULE_EDIT : ID_TOOLS_OBJECTIVES);
}
