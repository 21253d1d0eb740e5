#include "mirel/views/view_seq.h"

#include "corvu/foundation/text/conversions.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/objective_label.h"
#include "mirel/app/tiles.h"

using namespace CorvuGui;

namespace {

enum EColumn { kName, kSetup, kStart, kStop, kTime };

// The summary's rows have no objects. No object lies at so low an address.
constexpr CViewTree::TKey kFirstObjectiveRow = 256;
constexpr CViewTree::TKey kSummaryGroup = kFirstObjectiveRow + kObjectiveCount;

bool IsSummaryRow(CViewTree::TKey object)
{
    return object >= kFirstObjectiveRow && object <= kSummaryGroup;
}

int GetObjective(CViewTree::TKey summaryRow)
{
    return int(summaryRow - kFirstObjectiveRow);
}

TTime GetOperationValue(const TOperation& operation, int column)
{
    switch (column) {
    case kSetup:
        return operation.m_displayed.setup;
    case kStart:
        return operation.GetStart();
    case kStop:
        return operation.m_displayed.stop;
    default:
        return operation.m_time;
    }
}

CString GetSequenceText(const TSequence& sequence, int column)
{
    if (column == kName)
        return sequence.m_machine->m_name;
    TTime sum = 0;
    for (const TOperation* operation : sequence.m_operations)
        sum += GetOperationValue(*operation, column);
    return Corvu::IntToStr(sum);
}

void EditMachineOrWorkcenter(TMachine& machine)
{
    if (IsFlexibleMode()) {
        TMachineArray machines;
        machines.Add(&machine);
        App().EditMachines(machines);
    } else {
        TWorkcenterArray workcenters;
        workcenters.Add(machine.m_workcenter);
        App().EditWorkcenters(workcenters);
    }
}

} // namespace

CViewSeq::CViewSeq(CFrmSmart& frame) : CViewTree(frame)
{
    m_singleSelection = true;
    m_expansionByOrdinal = true;
    SetColumns({{"Mch/Job", 10}, {"Setup", 5}, {"Start", 5}, {"Stop", 5}, {"Pr.tm", 5}});
}

void CViewSeq::BuildRows()
{
    if (!ActiveSchedule())
        return;
    for (const TSequence* sequence : ActiveSchedule()->m_sequences) {
        AddRow(KeyOf(sequence));
        for (const TOperation* operation : sequence->m_operations)
            AddChildRow(KeyOf(operation));
    }
    AddRow(kSummaryGroup);
    for (int objective = 0; objective < kObjectiveCount; ++objective)
        AddChildRow(kFirstObjectiveRow + objective);
}

CString CViewSeq::GetCellText(const TCell& cell) const
{
    if (cell.object == kSummaryGroup)
        return "Summary";
    if (IsSummaryRow(cell.object)) {
        const int objective = GetObjective(cell.object);
        return cell.column == kName ? CString() : Corvu::IntToStr(ActiveSchedule()->m_values[objective]);
    }
    if (cell.topLevel)
        return GetSequenceText(*ObjectOf<TSequence>(cell.object), cell.column);
    const TOperation& operation = *ObjectOf<TOperation>(cell.object);
    return cell.column == kName ? operation.m_job->m_name
                                : Corvu::IntToStr(GetOperationValue(operation, cell.column));
}

CViewTree::ESpan CViewSeq::GetCellSpan(const TCell& cell) const
{
    if (IsSummaryRow(cell.object))
        return cell.column == kTime || (cell.column == kName && !cell.topLevel) ? ESpan::Ends
                                                                                : ESpan::Continues;
    return cell.topLevel && (cell.column == kStart || cell.column == kStop) ? ESpan::NoCell : ESpan::Ends;
}

void CViewSeq::DrawCell(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    constexpr int kIndentsPerLabelCell = 20;

    if (cell.column != kName) {
        CViewTree::DrawCell(dc, rect, cell);
    } else if (IsSummaryRow(cell.object)) {
        DrawObjectiveLabel(dc, rect.adjusted(rect.width() / kIndentsPerLabelCell, 0, 0, 0),
                           GetObjective(cell.object), true);
    } else if (cell.topLevel) {
        const TMachine& machine = *ObjectOf<TSequence>(cell.object)->m_machine;
        DrawTile(dc, *machine.m_workcenter, rect, machine.m_name);
    } else {
        DrawTile(dc, *ObjectOf<TOperation>(cell.object)->m_job, rect);
    }
}

void CViewSeq::OnSelectRow(Qt::KeyboardModifiers, int row)
{
    const TElement& element = GetRows().at(row);
    if (!element.IsTopLevel() && !IsSummaryRow(element.object))
        App().UpdateModelessWindows(ObjectOf<TOperation>(element.object));
}

void CViewSeq::OnOpenItem(Qt::KeyboardModifiers keys, int row)
{
    const TElement element = GetRows().at(row);
    if (IsSummaryRow(element.object)) {
        App().OnShopPerformance();
    } else if (element.IsTopLevel()) {
        EditMachineOrWorkcenter(*ObjectOf<TSequence>(element.object)->m_machine);
    } else {
        App().ShowJobWindow();
        OnSelectRow(keys, row);
    }
}
