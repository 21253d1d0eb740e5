#include "mirel/views/view_log.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/draw_context.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/objective_label.h"
#include "mirel/app/tiles.h"

using namespace CorvuGui;

namespace {

constexpr int kNameColumn = 0;
constexpr int kFirstValueColumn = 1;
constexpr double kFontScale = 1.1;

} // namespace

CViewLog::CViewLog(CFrmSmart& frame) : CViewTree(frame)
{
    m_flat = true;
    m_singleSelection = true;
    m_namesTakeThePaperRoom = true;
    std::vector<TColumn> columns = {{"Schedule", 10}, {"Time", 6}};
    columns.resize(kFirstValueColumn + kObjectiveCount, {" ", 6});
    SetColumns(std::move(columns));
}

CDocTmpSmart* CViewLog::GetFileTemplate() const
{
    return &App().GetDocTemplate(kSequence);
}

void CViewLog::BuildRows()
{
    if (!ActiveSchedule())
        return;
    RememberSelection(KeyOf(ActiveSchedule()));
    for (const TSchedule* schedule : App().GetSortedSchedules())
        AddRow(KeyOf(schedule));
}

CString CViewLog::GetCellText(const TCell& cell) const
{
    const TSchedule& schedule = *ObjectOf<TSchedule>(cell.object);
    return cell.column == kNameColumn ? schedule.m_name
                                      : Corvu::IntToStr(schedule.m_values[cell.column - kFirstValueColumn]);
}

QFont CViewLog::CreateCellFont(const TDrawContext& dc, const TCell&) const
{
    return App().CreateUserFont(&dc, kFontScale);
}

void CViewLog::DrawCell(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    if (cell.column == kNameColumn)
        DrawTile(dc, *ObjectOf<TSchedule>(cell.object), rect);
    else
        CViewTree::DrawCell(dc, rect, cell);
}

void CViewLog::DrawColumnHeader(TDrawContext& dc, const QRect& rect, int column) const
{
    const int objective = column - kFirstValueColumn;
    if (objective > kRunningTime)
        DrawObjectiveLabel(dc, Deflated(rect, 0, 2), objective, false);
    else
        CViewTree::DrawColumnHeader(dc, rect, column);
}

void CViewLog::OnSelectRow(Qt::KeyboardModifiers, int row)
{
    TSchedule* schedule = ObjectOf<TSchedule>(GetRows().at(row).object);
    if (schedule != ActiveSchedule())
        App().ActivateSchedule(schedule, false);
}

void CViewLog::OnOpenItem(Qt::KeyboardModifiers, int)
{
    App().SendCommand(ID_SCHEDULE_EDIT);
}

void CViewLog::OnDeleteItem()
{
    App().SendCommand(ID_SCHEDULE_DELETE);
}
