#pragma once

#include "mirel/views/gantt_layout.h"

#include "corvu/gui/drawing/draw_context.h"

#include <functional>

class TJob;
class TSchedule;
class TSequence;

/// Draws the parts of a schedule's Gantt chart, for one paint event or page. Each part starts at (0, 0), and
/// only what is exposed is drawn.
class TGanttPainter
{
public:
    struct TChart
    {
        const TSchedule& schedule;
        TTime length;
        /// Of `CViewGantt::EDisplayFlag`.
        int displayFlags;
        /// The operation that the job window shows, or null. Paper does not mark it.
        const TOperation* marked;
    };

    TGanttPainter(CorvuGui::TDrawContext& dc, CViewGantt::TDDGantt& layout, const TChart& chart);

    void DrawRuler(QSize size);
    void DrawMachineNames(QSize size);
    void DrawBody(QSize size);

private:
    using TPosition = CViewGantt::TPosition;

    bool Shows(CViewGantt::EDisplayFlag flag) const { return (m_chart.displayFlags & flag) != 0; }
    /// The user's font, shrunk if it does not fit on a bar.
    QFont CreateTileFont(bool bold) const;
    void ForEachExposedRow(const std::function<void(const TMachine&, const TPosition&)>& draw) const;

    void DrawJobMarkers(const TJob& job, int rulerHeight);
    void DrawTicks(int rulerHeight);
    void DrawGrid(int bodyHeight);
    void DrawOperations();
    void DrawSequence(const TSequence& sequence, const TPosition& row, bool markLateJobs);
    void CircleOperation(const TOperation& operation);
    void DrawUnavailableTimes();

    CorvuGui::TDrawContext& m_dc;
    const CorvuGui::TDCStateSaver m_saver;
    CViewGantt::TDDGantt& m_layout;
    TChart m_chart;
};
