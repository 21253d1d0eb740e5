#pragma once

#include <QRect>

#include <vector>

class TSchedule;

namespace CorvuGui {
class TDrawContext;
}

/// The picture that compares schedules: bars for one objective, a scatter plot for two, and a radar chart
/// for more. Its plane is 1000 units square, with (0, 0) in the middle and y running downwards.
class TObjectivePlot
{
public:
    /// A bar or a scatter point.
    struct TMark
    {
        const TSchedule* schedule;
        QRect rect;
    };

    /// Every objective whose bit is set in the mask is an axis. All the schedules set the scales, but only
    /// the shown ones are drawn; they must outlive the plot.
    TObjectivePlot(unsigned objectiveMask, const std::vector<const TSchedule*>& schedules);

    int GetAxisCount() const { return int(m_axes.size()); }

    /// The bars of a plot with one axis, or the points of one with two; otherwise none.
    std::vector<TMark> GetMarks() const;
    /// Where a value lies on an axis of the radar chart. Axis 0 points down.
    QPoint GetRadarPoint(int axis, double value) const;
    /// The box in which a radar axis has its label, left-aligned: beside the axis's far end, towards the
    /// middle across the chart, and above or below the end. A wide label runs out of the box to the right.
    QRect PlaceRadarLabel(int axis) const;

    /// Fills the square of that side at the context's origin.
    void Draw(CorvuGui::TDrawContext& dc, int side) const;

private:
    struct TAxis
    {
        int objective;
        /// The value at the far end.
        double maximum;
    };

    double GetValue(const TSchedule& schedule, int axis) const;
    /// How far along an axis of the grid the schedule lies.
    int GetGridDistance(const TSchedule& schedule, int axis) const;
    std::vector<TMark> GetBars() const;
    std::vector<TMark> GetScatterPoints() const;

    void DrawGridChart(CorvuGui::TDrawContext& dc, int side) const;
    void DrawRadarChart(CorvuGui::TDrawContext& dc, int side) const;
    void DrawRadarAxis(CorvuGui::TDrawContext& dc, int axis) const;

    std::vector<TAxis> m_axes;
    std::vector<const TSchedule*> m_shown;
};
