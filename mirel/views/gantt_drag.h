#pragma once

#include "mirel/model/basic_types.h"

#include <QCursor>
#include <QTimer>

#include <optional>

class CViewGantt;
class QMouseEvent;
class TOperation;
class TSchedule;
class TSequence;

namespace CorvuGui {
class TDrawContext;
}

/// The dragging of an operation in the Gantt chart to another place on a machine of its workcenter.
///
/// A press on an operation starts a timer, whose first tick arms the drag; until then it is only a click.
class TGanttDrag
{
public:
    explicit TGanttDrag(CViewGantt& view);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    /// Moves the operation to the marker, if there is one. An order that cannot be timed is reported, and
    /// the schedule stays as it was.
    void Drop();
    /// Gives the drag up.
    void End();
    /// Lets go of whatever may have been deleted with the active schedule or its sequences.
    void OnScheduleChanged();

    bool IsArmed() const { return m_armed; }
    /// The operation under the last press, or null. It outlasts the drag.
    TOperation* GetHitOperation() const { return m_hitOperation; }

    /// Paints the insertion marker onto the finished chart.
    void DrawMarker(CorvuGui::TDrawContext& dc) const;

private:
    struct TTarget
    {
        TSequence* sequence;
        /// Counted with the dragged operation still in its old place.
        int index;
        /// The earliest start of the setup; 0 for none.
        TTime hold;
        /// The top of the marker, in the drawing.
        QPoint marker;
    };

    TOperation* FindOperationAt(QPoint point) const;
    std::optional<TTarget> FindTargetAt(QPoint point) const;
    void SetTarget(const std::optional<TTarget>& target);
    QRect GetMarkerRect() const;
    void FollowPointer();
    void OnTimer();
    void MoveOperation(TSchedule& schedule, const TTarget& target) const;

    CViewGantt& m_view;
    QTimer m_timer;
    bool m_armed = false;
    QCursor m_dragCursor;
    TOperation* m_hitOperation = nullptr;
    std::optional<TTarget> m_target;

    // In the view's client area.
    QPoint m_pressedAt;
    QPoint m_pointer;
    bool m_shiftHeld = false;
};
