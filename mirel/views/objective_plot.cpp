#include "mirel/views/objective_plot.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "mirel/app/objective_label.h"
#include "mirel/app/tiles.h"
#include "mirel/model/schedule.h"

#include <algorithm>
#include <cmath>
#include <ranges>

using namespace CorvuGui;

namespace {

constexpr QRect kPlane(-500, -500, 1000, 1000);
/// The largest value reaches this share of its axis.
constexpr double kLargestShare = 0.9;
constexpr int kDivisions = 10;
constexpr int kTickReach = 10;
constexpr int kAxisWidth = 5;
constexpr QSize kLabelSize(120, 70);

constexpr int kGridLength = 800;
constexpr int kGridLeft = -350;
constexpr int kGridBottom = 350;
constexpr int kGridRight = kGridLeft + kGridLength;
constexpr int kGridTop = kGridBottom - kGridLength;
constexpr QRect kVerticalLabel(QPoint(-490, kGridTop), kLabelSize);
constexpr QRect kHorizontalLabel(QPoint(330, 370), kLabelSize);
constexpr COLORREF kGridLineColor = RGB(159, 159, 159);
constexpr COLORREF kGridFrameColor = RGB(128, 128, 128);
constexpr int kMinBarHeight = 20;
constexpr int kPointReach = 15;

constexpr double kFullTurn = 6.28318530716;
constexpr int kRadarRadius = 450;
/// Keeps the values of 0 apart, as a share of the radius.
constexpr double kRadarHub = 0.05;
constexpr int kRadarLineWidth = 15;
/// How far a radar label's box lies beside the end of its axis when it does not lie across it.
constexpr QPoint kRadarLabelGap(15, 8);

/// Takes the plane to whole pixels, so that the grid and the tiles are sharp at any size.
class TPixelGrid
{
public:
    TPixelGrid(TDrawContext& dc, int side) : m_dc(dc), m_side(side) {}

    QPoint Map(QPoint point) const
    {
        point -= kPlane.topLeft();
        return {Scale(point.x()), Scale(point.y())};
    }

    QRect Map(const QRect& rect) const
    {
        const QPoint end = Map(QPoint(RightOf(rect), BottomOf(rect)));
        return {Map(rect.topLeft()), end - QPoint(1, 1)};
    }

    void UsePen(COLORREF color) const { m_dc.SetPen(color, std::max(Scale(kAxisWidth), 1)); }
    void DrawLine(QPoint from, QPoint to) const { m_dc.DrawLine(Map(from), Map(to)); }

private:
    int Scale(int length) const { return qRound(double(length) * m_side / kPlane.width()); }

    TDrawContext& m_dc;
    int m_side;
};

void DrawGrid(const TPixelGrid& grid, COLORREF axisColor)
{
    constexpr int kStep = kGridLength / kDivisions;
    grid.UsePen(kGridLineColor);
    for (int offset = kStep; offset < kGridLength; offset += kStep) {
        grid.DrawLine({kGridLeft + offset, kGridTop}, {kGridLeft + offset, kGridBottom});
        grid.DrawLine({kGridLeft, kGridBottom - offset}, {kGridRight, kGridBottom - offset});
    }
    grid.UsePen(kGridFrameColor);
    grid.DrawLine({kGridRight, kGridBottom}, {kGridRight, kGridTop});
    grid.DrawLine({kGridRight, kGridTop}, {kGridLeft, kGridTop});

    grid.UsePen(axisColor);
    grid.DrawLine({kGridLeft, kGridTop}, {kGridLeft, kGridBottom});
    grid.DrawLine({kGridLeft, kGridBottom}, {kGridRight, kGridBottom});
    for (int offset = kStep; offset < kGridLength; offset += kStep) {
        const int x = kGridLeft + offset;
        const int y = kGridBottom - offset;
        grid.DrawLine({x, kGridBottom - kTickReach}, {x, kGridBottom + kTickReach});
        grid.DrawLine({kGridLeft - kTickReach, y}, {kGridLeft + kTickReach, y});
    }
}

} // namespace

TObjectivePlot::TObjectivePlot(unsigned objectiveMask, const std::vector<const TSchedule*>& schedules)
{
    for (int objective = 0; objective < kObjectiveCount; ++objective) {
        if ((objectiveMask & 1U << objective) == 0)
            continue;
        TTime largest = 1;
        for (const TSchedule* schedule : schedules)
            largest = std::max(largest, schedule->m_values[objective]);
        m_axes.push_back({objective, double(largest) / kLargestShare});
    }
    std::ranges::copy_if(schedules, std::back_inserter(m_shown), &TSchedule::m_shown);
}

double TObjectivePlot::GetValue(const TSchedule& schedule, int axis) const
{
    return double(schedule.m_values[m_axes[axis].objective]);
}

int TObjectivePlot::GetGridDistance(const TSchedule& schedule, int axis) const
{
    return int(GetValue(schedule, axis) * kGridLength / m_axes[axis].maximum);
}

std::vector<TObjectivePlot::TMark> TObjectivePlot::GetMarks() const
{
    if (GetAxisCount() == 1)
        return GetBars();
    return GetAxisCount() == 2 ? GetScatterPoints() : std::vector<TMark>();
}

std::vector<TObjectivePlot::TMark> TObjectivePlot::GetBars() const
{
    // A bar is twice as wide as a gap.
    const int gap = kGridLength / (3 * int(m_shown.size()) + 1);
    std::vector<TMark> bars;
    int x = kGridLeft + gap;
    for (const TSchedule* schedule : m_shown) {
        const int height = std::max(GetGridDistance(*schedule, 0), kMinBarHeight);
        bars.push_back({schedule, QRect(x, kGridBottom - height, 2 * gap, height)});
        x += 3 * gap + 1;
    }
    return bars;
}

std::vector<TObjectivePlot::TMark> TObjectivePlot::GetScatterPoints() const
{
    std::vector<TMark> points;
    for (const TSchedule* schedule : m_shown) {
        const QRect middle(kGridLeft + GetGridDistance(*schedule, 0),
                           kGridBottom - GetGridDistance(*schedule, 1), 0, 0);
        points.push_back({schedule, Deflated(middle, -kPointReach, -kPointReach)});
    }
    return points;
}

QPoint TObjectivePlot::GetRadarPoint(int axis, double value) const
{
    const double angle = kFullTurn / GetAxisCount() * axis;
    const double reach = value / m_axes[axis].maximum + kRadarHub;
    return {int(-std::sin(angle) * reach * kRadarRadius), int(std::cos(angle) * reach * kRadarRadius)};
}

QRect TObjectivePlot::PlaceRadarLabel(int axis) const
{
    const QPoint end = GetRadarPoint(axis, m_axes[axis].maximum);
    const bool up = end.x() == 0 ? end.y() > 0 : end.y() < 0;
    const QPoint corner(end.x() > 0 ? end.x() - kLabelSize.width() : end.x() + kRadarLabelGap.x(),
                        up ? end.y() - kLabelSize.height() : end.y() + kRadarLabelGap.y());
    return {corner, kLabelSize};
}

void TObjectivePlot::Draw(TDrawContext& dc, int side) const
{
    if (m_axes.empty() || side < 1)
        return;
    const TDCStateSaver saver(dc);
    if (GetAxisCount() <= 2)
        DrawGridChart(dc, side);
    else
        DrawRadarChart(dc, side);
}

void TObjectivePlot::DrawGridChart(TDrawContext& dc, int side) const
{
    const TPixelGrid grid(dc, side);
    DrawGrid(grid, dc.GetTextColor());

    dc.SetTextAlign(TTextAlign::Right);
    DrawObjectiveLabel(dc, grid.Map(kVerticalLabel), m_axes.back().objective, false);
    if (GetAxisCount() == 2)
        DrawObjectiveLabel(dc, grid.Map(kHorizontalLabel), m_axes.front().objective, false);

    for (const TMark& mark : GetMarks())
        DrawTile(dc, *mark.schedule, grid.Map(mark.rect), "");
}

void TObjectivePlot::DrawRadarChart(TDrawContext& dc, int side) const
{
    dc.MapOnto(kPlane, QRect(0, 0, side, side));
    // The first schedule of the legend lies on top.
    for (const TSchedule* schedule : m_shown | std::views::reverse) {
        const auto corner = [&](int axis) { return GetRadarPoint(axis, GetValue(*schedule, axis)); };
        dc.SetPen(schedule->m_color, kRadarLineWidth);
        dc.MoveTo(corner(0));
        for (int axis = 1; axis <= GetAxisCount(); ++axis)
            QuenLineTo(dc, corner(axis % GetAxisCount()));
    }

    dc.SetPen(dc.GetTextColor(), kAxisWidth);
    for (int axis = 0; axis < GetAxisCount(); ++axis)
        DrawRadarAxis(dc, axis);
}

void TObjectivePlot::DrawRadarAxis(TDrawContext& dc, int axis) const
{
    const double maximum = m_axes[axis].maximum;
    const QPoint end = GetRadarPoint(axis, maximum);
    dc.DrawLine({0, 0}, end);
    dc.SetTextAlign(TTextAlign::Left);
    DrawObjectiveLabel(dc, PlaceRadarLabel(axis), m_axes[axis].objective, false);

    const QPoint across = QuenGetOffset({0, 0}, end, kTickReach);
    for (int tick = 0; tick <= kDivisions; ++tick) {
        const QPoint point = GetRadarPoint(axis, tick * maximum / kDivisions);
        dc.DrawLine(point - across, point + across);
    }
}
