#include "mirel/views/view_mch.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/conversions.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_add_mch.h"
#include "mirel/app/dialogs/dlg_add_wkc.h"
#include "mirel/app/tiles.h"
#include "mirel/res/model_texts.h"
#include "mirel/res/views_texts.h"

#include <ranges>

using namespace CorvuGui;

namespace {

enum EColumn { kID, kMachineCount, kAvailability, kStatus };

CString GetRelStatText(const TRelStat& relStat, int column)
{
    return column == kAvailability ? Corvu::IntToStr(relStat.m_release) : CString(relStat.m_status);
}

CString ProposeMachineName(const TWorkcenter& workcenter)
{
    const TMachineArray& machines = workcenter.m_machines;
    if (machines.IsEmpty())
        return TWorkcenter::MakeMachineName(workcenter.m_name, 1);
    CString name = machines[machines.GetUpperBound()]->m_name;
    NextUniqueName(name);
    return name;
}

} // namespace

CViewMch::CViewMch(CFrmSmart& frame) : CViewTree(frame)
{
    SetColumns({{"ID", 10}, {"MCs", 3}, {"Avail", 5}, {"Status", 5}});

    const auto onWorkcenters = [this] { return GetLastSelectedKind() == ERowKind::TopLevel; };
    const auto onMachines = [this] { return IsFlexibleMode() && GetLastSelectedKind() == ERowKind::Child; };
    OnCommand(
        ID_WORKCENTER_ADD, [this] { OnAddWorkcenter(); },
        [] { return !HasWorkcenters() || GetShopType() != EShopType::Single; });
    OnRowCommand(
        ID_WORKCENTER_EDIT, [this] { App().EditWorkcenters(CollectSelected<TWorkcenterArray>()); },
        onWorkcenters);
    OnRowCommand(
        ID_WORKCENTER_DELETE, [this] { OnDeleteWorkcenters(); },
        [=, this] { return onWorkcenters() && GetSelectedCount() < Workcenters().GetSize(); });
    OnRowCommand(
        ID_MACHINE_ADD, [this] { OnAddMachines(); },
        [=, this] { return IsFlexibleMode() && onWorkcenters() && GetSelectedCount() == 1; });
    OnRowCommand(
        ID_MACHINE_EDIT, [this] { App().EditMachines(CollectSelected<TMachineArray>()); }, onMachines);
    OnRowCommand(
        ID_MACHINE_DELETE, [this] { OnDeleteMachines(); }, onMachines);
}

void CViewMch::BuildRows()
{
    m_flat = !IsFlexibleMode();
    for (const TWorkcenter* workcenter : Workcenters()) {
        AddRow(KeyOf(workcenter));
        if (m_flat)
            continue;
        for (const TMachine* machine : workcenter->m_machines)
            AddChildRow(KeyOf(machine));
    }
}

CString CViewMch::GetCellText(const TCell& cell) const
{
    if (!cell.topLevel) {
        const TMachine& machine = *ObjectOf<TMachine>(cell.object);
        return cell.column == kID ? machine.m_name : GetRelStatText(machine, cell.column);
    }
    const TWorkcenter& workcenter = *ObjectOf<TWorkcenter>(cell.object);
    if (cell.column == kMachineCount)
        return Corvu::IntToStr(m_flat ? 1 : workcenter.m_machines.GetSize());
    return cell.column == kID ? workcenter.m_name : GetRelStatText(workcenter, cell.column);
}

CViewTree::ESpan CViewMch::GetCellSpan(const TCell& cell) const
{
    const bool ofWorkcenter = cell.column == kMachineCount;
    return m_flat || cell.column == kID || ofWorkcenter == cell.topLevel ? ESpan::Ends : ESpan::NoCell;
}

void CViewMch::DrawCell(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    if (cell.topLevel && cell.column == kID)
        DrawTile(dc, *ObjectOf<TWorkcenter>(cell.object), rect);
    else
        CViewTree::DrawCell(dc, rect, cell);
}

void CViewMch::OnOpenItem(Qt::KeyboardModifiers, int)
{
    SendCommandOrBeep(GetLastSelectedKind() == ERowKind::Child ? ID_MACHINE_EDIT : ID_WORKCENTER_EDIT);
}

void CViewMch::OnDeleteItem()
{
    SendCommandOrBeep(GetLastSelectedKind() == ERowKind::Child ? ID_MACHINE_DELETE : ID_WORKCENTER_DELETE);
}

void CViewMch::OnAddWorkcenter()
{
    if (!App().ClearSequences(true))
        return;
    TWorkcenterArray& workcenters = Workcenters();
    CDlgAddWkc dialog;
    if (!workcenters.IsEmpty()) {
        dialog.m_id.m_name = workcenters[workcenters.GetUpperBound()]->m_name;
        workcenters.MakeUniqueName(dialog.m_id.m_name);
    }
    if (dialog.DoModal() != IDOK)
        return;

    auto* workcenter = new TWorkcenter(dialog.m_id, dialog.m_count, dialog.m_release, dialog.m_status[0]);
    workcenters.Add(workcenter);
    workcenter->m_setups = dialog.m_setups;
    NotifyDocument(true);
}

void CViewMch::OnDeleteWorkcenters()
{
    if (!App().Confirm(IDS_CONFIRM_DELETE_WORKCENTER, kConfirmCrucial) || !App().ClearSequences(true))
        return;
    const auto selected = CollectSelected<TWorkcenterArray>();
    for (TWorkcenter* workcenter : selected | std::views::reverse)
        Workcenters().DestroyExact(workcenter);
    NotifyDocument(true);
}

void CViewMch::OnAddMachines()
{
    const TWorkcenter& selected = *ObjectOf<TWorkcenter>(GetRows().at(GetLastSelected()).object);
    CDlgAddMch dialog;
    dialog.m_workcenterName = selected.m_name;
    dialog.m_name = ProposeMachineName(selected);
    dialog.m_count = 1;
    dialog.m_release = selected.m_release;
    dialog.m_status = CString(selected.m_status);
    if (dialog.DoModal() != IDOK)
        return;

    TWorkcenter* workcenter = dialog.GetWorkcenter();
    CString name = dialog.m_name;
    for (int added = 0; added < dialog.m_count; ++added) {
        workcenter->m_machines.MakeUniqueName(name);
        auto* machine = new TMachine(workcenter, name, dialog.m_release, dialog.m_status[0]);
        machine->m_comment = dialog.m_comment;
        workcenter->m_machines.Add(machine);
    }
    NotifyDocument(true);
}

void CViewMch::OnDeleteMachines()
{
    if (!App().ConfirmDelete(IDS_WORD_MACHINE) || !App().ClearSequences(true))
        return;
    const auto selected = CollectSelected<TMachineArray>();
    for (TMachine* machine : selected | std::views::reverse)
        machine->RemoveFromWorkcenter();
    CreateDefaultMachines();
    NotifyDocument(true);
}
