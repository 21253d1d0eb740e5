#include "mirel/app/dialogs/tile_lists.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/tiles.h"
#include "mirel/model/model.h"
#include "mirel/model/route.h"

#include <numeric>

using namespace CorvuGui;
using Corvu::IntToStr;

namespace {

constexpr int kTileMargin = 2;
constexpr int kTileRoom = 2 * kTileMargin + 4;

/// The machine that the active schedule gives the operation; null when there is none.
const TMachine* FindActiveMachine(const TOperation* operation)
{
    if (const TSchedule* schedule = ActiveSchedule()) {
        for (const TSequence* sequence : schedule->m_sequences) {
            if (sequence->m_operations.FindExact(operation) >= 0)
                return sequence->m_machine;
        }
    }
    return nullptr;
}

} // namespace

int CLstTiles::Measure(int item)
{
    return CLstOwner::Measure(item) + kTileRoom;
}

QRect CLstTiles::GetCell(int column) const
{
    const std::vector<int>& widths = GetColumnWidths();
    const int known = static_cast<int>(widths.size());
    const QRect& row = m_draw.GetRect();
    const int left = std::accumulate(widths.begin(), widths.begin() + std::min(column, known), row.left());
    const int right = column < known ? left + widths[column] : RightOf(row);
    return Deflated(RectFromEdges(left, row.top(), right, BottomOf(row)), kTileMargin, kTileMargin);
}

void CLstTiles::DrawCentered(TDrawContext& dc, int column, const char* text) const
{
    const TDCStateSaver saver(dc);
    dc.SetTextAlign(TTextAlign::Center);
    TextInRect(dc, GetCell(column), text);
}

void CLstWkc::Draw(TDrawContext& dc)
{
    if (const auto* workcenter = m_draw.GetData<TWorkcenter>())
        DrawTile(dc, *workcenter, Deflated(GetCell(0), kTileMargin, 0));
}

void CLstSeq::Draw(TDrawContext& dc)
{
    enum { kMachine, kSetup, kStart, kStop, kTime, kHold };

    const auto* operation = m_draw.GetData<TOperation>();
    if (!operation)
        return;
    DrawCentered(dc, kTime, IntToStr(operation->m_time));

    const TMachine* machine = FindActiveMachine(operation);
    DrawTile(dc, *operation->GetDrawWorkcenter(), GetCell(kMachine),
             machine ? machine->m_name : operation->m_workcenterName);
    if (!machine)
        return;
    const TTiming& timing = operation->m_displayed;
    DrawCentered(dc, kSetup, IntToStr(timing.setup) + " (" + operation->GetStatusPair() + ")");
    DrawCentered(dc, kStart, IntToStr(operation->GetStart()));
    DrawCentered(dc, kStop, IntToStr(timing.stop));
    if (timing.hold > 0)
        DrawCentered(dc, kHold, IntToStr(timing.hold));
}

void CLstLoadRoute::Draw(TDrawContext& dc)
{
    enum { kJob, kTotal, kRoute };

    const auto* job = m_draw.GetData<TJob>();
    if (!job)
        return;
    const TTime total = job->GetTotalProcessingTime();
    DrawTile(dc, *job, GetCell(kJob));
    DrawCentered(dc, kTotal, IntToStr(total));

    TRoute route;
    route.FromJob(*job);
    QRect bar = GetCell(kRoute);
    bar.setWidth(static_cast<int>(bar.width() * total / m_scale));
    DrawRoute(dc, route, bar);
}
