#include "mirel/views/gantt_layout.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/model/model.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

// In units of the vertical scale.
constexpr double kBarUnits = 2.8;
constexpr double kGapUnits = 1.2;
constexpr int kUnitsPerMachine = 4;

/// Leaves room for a screen scale of 4 within an int.
constexpr double kMaxCoordinate = 1 << 27;

} // namespace

int CViewGantt::GetRowUnits()
{
    return Workcenters().GetSize() + kUnitsPerMachine * TotalMachineCount();
}

int CViewGantt::TDDGantt::TimeToX(TTime time) const
{
    return int(std::clamp(double(time - m_firstTime) * m_horizontalScale, -kMaxCoordinate, kMaxCoordinate));
}

QFont CViewGantt::TDDGantt::CreateRulerFont(const TDrawContext& dc)
{
    return App().CreateUserFont(&dc, 1);
}

void CViewGantt::TDDGantt::ComputeRulerSteps(TDrawContext& dc, TTime largestTime)
{
    const QFont font = CreateRulerFont(dc);
    const QSize label = GetFontSize(&dc, &font, Corvu::IntToStr(largestTime));
    m_rulerLabelHeight = label.height();

    // The major step runs through 1, 2, 5, 10, 20, 50, ...
    const double closest = XToTime(label.width() * 3 / 2);
    m_majorStep = m_minorStep = 1;
    for (int round = 0; double(m_majorStep) < closest; ++round) {
        m_minorStep = m_majorStep;
        m_majorStep *= 2;
        if (round % 3 == 1) {
            m_majorStep += m_majorStep / 4;
            m_minorStep /= 2;
        }
    }
}

void CViewGantt::TDDGantt::ComputeRulerRange(const TDrawContext& dc, TTime layoutLength)
{
    TTime from = m_firstTime;
    TTime to = m_lastTime;
    if (!IsPrinter()) {
        // Labels reach into the exposed part from both sides.
        const QRect exposed = dc.GetClipBox();
        from = TTime(XToTime(exposed.left())) - m_majorStep;
        to = TTime(XToTime(RightOf(exposed))) + m_majorStep + m_minorStep;
    }
    m_firstTick = from / m_minorStep * m_minorStep;
    if (!IsPrinter() && m_firstTick <= 0)
        m_firstTick = m_minorStep;
    m_endOfTicks = std::min(to, layoutLength);
}

bool CViewGantt::TDDGantt::LayoutRows(double verticalScale, int pageHeight, int pageLimit, bool keepTogether)
{
    m_verticalScale = verticalScale;
    m_barHeight = int(verticalScale * kBarUnits);
    m_gap = int(verticalScale * kGapUnits);
    m_positions.clear();

    const int pitch = m_barHeight + m_gap;
    const auto fits = [&](int top, int rows) { return top + std::int64_t{rows} * pitch <= pageHeight; };
    if (!fits(m_gap, 1))
        return false;

    int page = 0;
    int y = 0;
    const auto makeRoom = [&](int rows) {
        if (!fits(y, rows)) {
            ++page;
            y = m_gap;
        }
        return fits(y, rows) && page < pageLimit;
    };
    for (const TWorkcenter* workcenter : Workcenters()) {
        y += m_gap;
        if (keepTogether && !makeRoom(workcenter->m_machines.GetSize()))
            return false;
        for (const TMachine* machine : workcenter->m_machines) {
            if (!makeRoom(1))
                return false;
            m_positions[machine] = {page, y, y + m_barHeight};
            y += pitch;
        }
    }
    m_totalHeight = y;
    m_pageCount = page + 1;
    return true;
}

bool CViewGantt::TDDGantt::FitScale(double lowest, double highest, int pageHeight, int pageLimit,
                                    bool keepTogether)
{
    const auto tryScale = [&](double scale) {
        return LayoutRows(scale, pageHeight, pageLimit, keepTogether);
    };
    if (tryScale(highest))
        return true;
    if (!tryScale(lowest))
        return false;
    while (highest - lowest > 1) {
        const double middle = (highest + lowest) / 2;
        (tryScale(middle) ? lowest : highest) = middle;
    }
    return tryScale(lowest);
}

bool CViewGantt::TDDGantt::GetPosition(const TMachine* machine, TPosition& position) const
{
    const auto found = m_positions.find(machine);
    if (found == m_positions.end())
        return false;
    position = found->second;
    return true;
}

bool CViewGantt::TDDGantt::GetShownPosition(const TMachine* machine, TPosition& position) const
{
    return GetPosition(machine, position) && position.page == m_pageRow;
}

CViewGantt::TDDGantt::EPlace CViewGantt::TDDGantt::Locate(const TMachine* machine, const QRect& band) const
{
    TPosition row;
    if (!GetPosition(machine, row) || row.page < m_pageRow)
        return EPlace::Above;
    if (row.page > m_pageRow || row.top > BottomOf(band))
        return EPlace::Below;
    return row.bottom < band.top() ? EPlace::Above : EPlace::Within;
}

CViewGantt::TDDGantt::EPlace CViewGantt::TDDGantt::Locate(const TWorkcenter& workcenter,
                                                          const QRect& band) const
{
    const TMachineArray& machines = workcenter.m_machines;
    if (machines.IsEmpty() || Locate(machines[machines.GetSize() - 1], band) == EPlace::Above)
        return EPlace::Above;
    return Locate(machines[0], band) == EPlace::Below ? EPlace::Below : EPlace::Within;
}

QRect CViewGantt::TDDGantt::GetOperationRect(const TOperation& operation) const
{
    const TSequence* sequence = operation.m_displayed.sequence;
    TPosition row;
    return sequence && GetShownPosition(sequence->m_machine, row) ? GetOperationRect(operation, row)
                                                                  : QRect();
}

QRect CViewGantt::TDDGantt::GetOperationRect(const TOperation& operation, const TPosition& row) const
{
    const int left = TimeToX(operation.GetStart());
    return RectFromEdges(left, row.top, std::max(left + 1, TimeToX(operation.m_displayed.stop)), row.bottom);
}
