#include "mirel/views/gantt_drag.h"

#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/app_mirel.h"
#include "mirel/model/model.h"
#include "mirel/views/gantt_layout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int kTickMs = 100;

constexpr int kMarkerPenWidth = 3;
/// How far the strokes at the marker's ends spread.
constexpr int kMarkerFork = 3;

/// A small tile in the job's colour.
QCursor CreateDragCursor(COLORREF color, double screenScale)
{
    constexpr int kSide = 32;
    constexpr int kHotSpot = 15;
    constexpr QRect kTile = RectFromEdges(4, 10, 28, 22);

    QPixmap picture(QSize(kSide, kSide) * screenScale);
    picture.setDevicePixelRatio(screenScale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(kTile, Qt::black);
    painter.fillRect(Deflated(kTile, 1, 1), ToQColor(color));
    painter.end();
    return QCursor(picture, kHotSpot, kHotSpot);
}

void ScrollTowards(QScrollBar& bar, int pointer, int clientLength)
{
    if (pointer < 0)
        bar.triggerAction(QScrollBar::SliderSingleStepSub);
    else if (pointer >= clientLength)
        bar.triggerAction(QScrollBar::SliderSingleStepAdd);
}

} // namespace

TGanttDrag::TGanttDrag(CViewGantt& view) : m_view(view)
{
    m_timer.setInterval(kTickMs);
    m_timer.callOnTimeout([this] { OnTimer(); });
}

void TGanttDrag::Press(const QMouseEvent& event)
{
    if (!ActiveSchedule() || m_armed)
        return;
    m_pressedAt = m_pointer = event.position().toPoint();
    m_hitOperation = FindOperationAt(m_pointer + m_view.GetScrollPosition());
    if (!m_hitOperation)
        return;
    m_dragCursor = CreateDragCursor(m_hitOperation->m_job->m_color, m_view.devicePixelRatio());
    m_timer.start();
    App().UpdateModelessWindows(m_hitOperation);
}

TOperation* TGanttDrag::FindOperationAt(QPoint point) const
{
    const CViewGantt::TDDGantt& layout = m_view.GetScreenLayout();
    for (const TJob* job : Jobs()) {
        for (TOperation* operation : job->m_route) {
            if (layout.GetOperationRect(*operation).contains(point))
                return operation;
        }
    }
    return nullptr;
}

void TGanttDrag::OnTimer()
{
    // A hand that was quicker than the first tick may never move again; a slow click has not moved at all.
    const bool alreadyOnItsWay =
        !m_armed && (m_pointer - m_pressedAt).manhattanLength() >= QApplication::startDragDistance();
    m_armed = true;
    if (alreadyOnItsWay)
        FollowPointer();

    ScrollTowards(*m_view.horizontalScrollBar(), m_pointer.x(), m_view.GetClientSize().width());
    ScrollTowards(*m_view.verticalScrollBar(), m_pointer.y(), m_view.GetClientSize().height());
}

void TGanttDrag::Move(const QMouseEvent& event)
{
    m_pointer = event.position().toPoint();
    m_shiftHeld = event.modifiers().testFlag(Qt::ShiftModifier);
    if (m_armed)
        FollowPointer();
}

void TGanttDrag::FollowPointer()
{
    const bool inside = QRect(QPoint(), m_view.GetClientSize()).contains(m_pointer);
    SetTarget(inside ? FindTargetAt(m_pointer + m_view.GetScrollPosition()) : std::nullopt);
    m_view.viewport()->setCursor(m_target ? m_dragCursor : QCursor(Qt::ForbiddenCursor));
}

std::optional<TGanttDrag::TTarget> TGanttDrag::FindTargetAt(QPoint point) const
{
    using TLayout = CViewGantt::TDDGantt;
    const TLayout& layout = m_view.GetScreenLayout();
    const TSchedule* schedule = ActiveSchedule();
    const TWorkcenter* workcenter = schedule ? m_hitOperation->ResolveWorkcenter() : nullptr;
    if (!workcenter || layout.Locate(*workcenter, QRect(point, QSize(0, 0))) != TLayout::EPlace::Within)
        return std::nullopt;

    // The gap below a row belongs to that row.
    const TMachine* machine = nullptr;
    CViewGantt::TPosition row;
    for (int i = workcenter->m_machines.GetSize() - 1; i >= 0; --i) {
        machine = workcenter->m_machines[i];
        if (layout.GetPosition(machine, row) && row.top < point.y())
            break;
    }
    TSequence* sequence = schedule->FindSequence(machine);
    if (!sequence)
        return std::nullopt;

    int index = 0;
    TTime markerTime = machine->m_release;
    for (const TOperation* operation : sequence->m_operations) {
        if (layout.TimeToX(operation->m_displayed.stop) >= point.x())
            break;
        ++index;
        markerTime = operation->m_displayed.stop;
    }
    const TTime hold = m_shiftHeld ? TTime(layout.XToTime(point.x())) : 0;
    return TTarget{sequence, index, hold, {layout.TimeToX(m_shiftHeld ? hold : markerTime), row.top}};
}

void TGanttDrag::SetTarget(const std::optional<TTarget>& target)
{
    m_view.InvalidateRect(GetMarkerRect());
    m_target = target;
    m_view.InvalidateRect(GetMarkerRect());
}

QRect TGanttDrag::GetMarkerRect() const
{
    if (!m_target)
        return {};
    constexpr int kReach = kMarkerFork + kMarkerPenWidth;
    return Deflated(QRect(m_target->marker, QSize(1, m_view.GetScreenLayout().m_barHeight)), -kReach,
                    -kReach);
}

void TGanttDrag::DrawMarker(TDrawContext& dc) const
{
    if (!m_target)
        return;
    const QPointF top = m_target->marker + QPointF(0.5, 0);
    const QPointF bottom = top + QPointF(0, m_view.GetScreenLayout().m_barHeight);

    QPainterPath marker(top);
    marker.lineTo(bottom);
    for (const auto& [end, rise] : {std::pair(top, -kMarkerFork), std::pair(bottom, kMarkerFork)}) {
        marker.moveTo(end + QPointF(-kMarkerFork, rise));
        marker.lineTo(end);
        marker.lineTo(end + QPointF(kMarkerFork, rise));
    }

    // Inverting what lies below shows the marker on any tile, ground or palette. One path, because strokes
    // that overlap would invert each other back.
    const TDCStateSaver saver(dc);
    QPainter& painter = dc.GetPainter();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    dc.SetPen(kWhite, kMarkerPenWidth);
    painter.strokePath(marker, dc.GetPen());
}

void TGanttDrag::End()
{
    SetTarget(std::nullopt);
    m_timer.stop();
    m_armed = false;
    m_view.viewport()->unsetCursor();
}

void TGanttDrag::OnScheduleChanged()
{
    SetTarget(std::nullopt);
    if (!ActiveSchedule()) {
        End();
        m_hitOperation = nullptr;
    }
}

void TGanttDrag::Drop()
{
    const std::optional<TTarget> target = m_target;
    End();
    TSchedule* schedule = ActiveSchedule();
    if (!schedule || !target)
        return;

    const TSchedule backup(*schedule);
    MoveOperation(*schedule, *target);
    if (schedule->Evaluate(true)) {
        App().UpdateData(kSequence, true);
        return;
    }

    // The windows repaint behind the message, so they get the old schedule back before it shows.
    TSchedule refused(*schedule);
    refused.m_error = schedule->m_error;
    refused.m_failingOperation = schedule->m_failingOperation;
    *schedule = backup;
    schedule->Evaluate(true);
    App().UpdateData(kSequence, false);
    refused.ReportError();
}

void TGanttDrag::MoveOperation(TSchedule& schedule, const TTarget& target) const
{
    const TTiming& from = m_hitOperation->m_displayed;
    const bool leavesGapBefore = from.sequence == target.sequence && from.position < target.index;
    from.sequence->m_operations.RemoveAt(from.position);
    target.sequence->m_operations.InsertAt(target.index - (leavesGapBefore ? 1 : 0), m_hitOperation);

    schedule.RemoveDelay(m_hitOperation);
    if (target.hold > 0)
        schedule.AddDelay(m_hitOperation, target.hold);
}
