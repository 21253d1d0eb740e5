#include "mirel/views/gantt_painter.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/drawing_helpers.h"
#include "mirel/app/tiles.h"
#include "mirel/model/model.h"

#include <QPolygon>

#include <algorithm>

using namespace CorvuGui;
using EPlace = CViewGantt::TDDGantt::EPlace;

namespace {

constexpr COLORREF kReleaseColor = RGB(0, 192, 0);
constexpr COLORREF kCompletionColor = RGB(0, 0, 192);
constexpr COLORREF kDueColor = RGB(192, 0, 0);

constexpr int kRulerLabelTop = 2;
constexpr double kMinFontScale = 0.1;
/// The share of a tile's width by which the ellipse around it sticks out on either side.
constexpr double kEllipseOverhang = 0.077;

// From dot to dot of a grid line, in dots. Those on paper are so fine that they would merge into a solid
// line.
constexpr int kDotPitch = 3;
constexpr int kPaperDotPitch = 8;

QPen CreateGridPen(bool printer)
{
    QPen pen(ToQColor(printer ? kBlack : GetGuideColor()), 0);
    pen.setDashPattern({1, (printer ? kPaperDotPitch : kDotPitch) - 1.0});
    return pen;
}

/// Where a dotted line from 0 can be taken up, at or before the position, without its dots shifting.
int LastDotBefore(int position)
{
    return std::max(position, 0) / kDotPitch * kDotPitch;
}

} // namespace

TGanttPainter::TGanttPainter(TDrawContext& dc, CViewGantt::TDDGantt& layout, const TChart& chart)
    : m_dc(dc), m_saver(dc), m_layout(layout), m_chart(chart)
{
    if (layout.IsPrinter())
        m_chart.marked = nullptr;
}

QFont TGanttPainter::CreateTileFont(bool bold) const
{
    const QFont font = App().CreateUserFont(&m_dc, 1, bold);
    const int height = GetFontHeight(&m_dc, &font);
    const int room = m_layout.m_barHeight - 2;
    if (height <= room)
        return font;
    return App().CreateUserFont(&m_dc, std::max(double(room) / height, kMinFontScale), bold);
}

void TGanttPainter::ForEachExposedRow(
    const std::function<void(const TMachine&, const TPosition&)>& draw) const
{
    const QRect exposed = m_dc.GetClipBox();
    for (const TWorkcenter* workcenter : Workcenters()) {
        if (m_layout.Locate(*workcenter, exposed) == EPlace::Below)
            break;
        for (const TMachine* machine : workcenter->m_machines) {
            TPosition row;
            if (m_layout.Locate(machine, exposed) == EPlace::Within && m_layout.GetPosition(machine, row))
                draw(*machine, row);
        }
    }
}

void TGanttPainter::DrawRuler(QSize size)
{
    if (m_layout.IsPrinter()) {
        m_dc.SetPen(kBlack);
        m_dc.DrawLine({0, size.height() - 1}, {size.width(), size.height() - 1});
    } else {
        FillHalftone(m_dc, m_dc.GetClipBox());
    }
    if (m_chart.marked)
        DrawJobMarkers(*m_chart.marked->m_job, size.height());
    DrawTicks(size.height());
}

void TGanttPainter::DrawJobMarkers(const TJob& job, int rulerHeight)
{
    const int side = rulerHeight / 3;
    const auto mark = [&](TTime time, COLORREF color) {
        const int x = m_layout.TimeToX(time);
        m_dc.SetPen(color, rulerHeight / 6);
        m_dc.DrawPolygon({QPoint(x, rulerHeight - 3), QPoint(x - side / 2, rulerHeight - side),
                          QPoint(x + side / 2, rulerHeight - side)});
    };
    mark(job.m_release, kReleaseColor);
    mark(job.GetCompletion(), kCompletionColor);
    mark(job.m_due, kDueColor);
}

void TGanttPainter::DrawTicks(int rulerHeight)
{
    m_layout.ComputeRulerRange(m_dc, m_chart.length);
    m_dc.SetFont(m_layout.CreateRulerFont(m_dc));
    m_dc.SetTextAlign(TTextAlign::Center);
    m_dc.SetPen(GetColorAutoFg(m_dc));

    const int majorLength = rulerHeight - m_layout.m_rulerLabelHeight - kRulerLabelTop;
    for (TTime time = m_layout.m_firstTick; time < m_layout.m_endOfTicks; time += m_layout.m_minorStep) {
        // A page that begins between two ticks would have the earlier one float beside its ruler.
        if (time < m_layout.m_firstTime)
            continue;
        const int x = m_layout.TimeToX(time);
        const bool major = time % m_layout.m_majorStep == 0;
        if (major)
            m_dc.TextOut(x, kRulerLabelTop, QString::number(time));
        m_dc.DrawLine({x, rulerHeight - 1}, {x, rulerHeight - (major ? majorLength : majorLength / 2 + 1)});
    }
}

void TGanttPainter::DrawMachineNames(QSize size)
{
    if (!m_layout.IsPrinter())
        FillHalftone(m_dc, m_dc.GetClipBox());
    m_dc.SetFont(CreateTileFont(true));

    const int indent = size.width() / 10;
    ForEachExposedRow([&](const TMachine& machine, const TPosition& row) {
        DrawTile(m_dc, *machine.m_workcenter,
                 RectFromEdges(indent, row.top, size.width() - indent, row.bottom), machine.m_name);
    });
}

void TGanttPainter::DrawBody(QSize size)
{
    TDCStateSaver unclipped(m_dc);
    if (m_layout.IsPrinter())
        SetClipRect(m_dc, QRect(QPoint(), size));
    if (Shows(CViewGantt::kGridLines))
        DrawGrid(size.height());
    DrawOperations();
    if (m_chart.marked)
        CircleOperation(*m_chart.marked);
    DrawUnavailableTimes();
    unclipped.Close();

    if (m_layout.IsPrinter()) {
        m_dc.SetPen(kBlack);
        m_dc.DrawLine({0, 0}, {0, size.height()});
    }
}

void TGanttPainter::DrawGrid(int bodyHeight)
{
    m_layout.ComputeRulerRange(m_dc, m_chart.length);
    m_dc.SetPen(CreateGridPen(m_layout.IsPrinter()));
    const QRect exposed = m_dc.GetClipBox();

    const bool lastPageRow = m_layout.m_pageRow == m_layout.m_pageCount - 1;
    const int top = LastDotBefore(exposed.top());
    const int bottom = std::min(lastPageRow ? m_layout.m_totalHeight : bodyHeight, BottomOf(exposed));
    const TTime step = m_layout.m_majorStep;
    const TTime firstLine = std::max<TTime>(m_layout.m_firstTick / step, 1) * step;
    for (TTime time = firstLine; time < m_layout.m_endOfTicks && top < bottom; time += step)
        m_dc.DrawLine({m_layout.TimeToX(time), top}, {m_layout.TimeToX(time), bottom});

    const int left = LastDotBefore(exposed.left());
    const int right = std::min(m_layout.TimeToX(m_chart.length), RightOf(exposed));
    for (const TWorkcenter* workcenter : Workcenters()) {
        const TMachineArray& machines = workcenter->m_machines;
        TPosition row;
        if (machines.IsEmpty() || !m_layout.GetShownPosition(machines[machines.GetSize() - 1], row))
            continue;
        const int y = row.bottom + m_layout.m_gap;
        if (left < right && y >= exposed.top() && y <= BottomOf(exposed))
            m_dc.DrawLine({left, y}, {right, y});
    }
}

void TGanttPainter::DrawOperations()
{
    m_dc.SetFont(CreateTileFont(false));
    m_dc.SetTextAlign(TTextAlign::Center);
    const bool markLateJobs = Shows(CViewGantt::kLateJobs) && AnyJobHasDueDate();
    const QRect exposed = m_dc.GetClipBox();

    for (const TSequence* sequence : m_chart.schedule.m_sequences) {
        const EPlace place = m_layout.Locate(sequence->m_machine, exposed);
        if (place == EPlace::Below)
            break;
        if (TPosition row; place == EPlace::Within && m_layout.GetPosition(sequence->m_machine, row))
            DrawSequence(*sequence, row, markLateJobs);
    }
}

void TGanttPainter::DrawSequence(const TSequence& sequence, const TPosition& row, bool markLateJobs)
{
    const QRect exposed = m_dc.GetClipBox();
    for (const TOperation* operation : sequence.m_operations) {
        const QRect rect = m_layout.GetOperationRect(*operation, row);
        if (RightOf(rect) < exposed.left())
            continue;
        const int setupLeft = m_layout.TimeToX(operation->GetSetupStart());
        if (setupLeft > RightOf(exposed))
            break;

        const TJob& job = *operation->m_job;
        const bool late = markLateJobs && job.IsLate();
        DrawTile(m_dc, job, rect, Shows(CViewGantt::kJobNames) ? nullptr : "",
                 operation->m_displayed.hold > 0, late);
        if (operation->m_displayed.setup > 0) {
            DrawTile(m_dc, TID(EKind::Setup, "", job.m_color),
                     RectFromEdges(setupLeft, row.top, rect.left(), row.bottom),
                     Shows(CViewGantt::kStatusPairs) ? operation->GetStatusPair() : CString(), false, late);
        }
    }
}

void TGanttPainter::CircleOperation(const TOperation& operation)
{
    const QRect rect = m_layout.GetOperationRect(operation);
    m_dc.SetPen(GetColorAutoFg(m_dc), 2);
    m_dc.DrawEllipse(Deflated(rect, -int(rect.width() * kEllipseOverhang), -rect.height() / 2));
}

void TGanttPainter::DrawUnavailableTimes()
{
    const TID unavailable(EKind::Setup, "", kWhite);
    ForEachExposedRow([&](const TMachine& machine, const TPosition& row) {
        DrawTile(m_dc, unavailable,
                 RectFromEdges(0, row.top, m_layout.TimeToX(machine.m_release), row.bottom), "");
    });
}
