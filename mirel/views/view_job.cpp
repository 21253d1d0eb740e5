#include "mirel/views/view_job.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_add_job.h"
#include "mirel/app/dialogs/dlg_add_oper.h"
#include "mirel/app/dialogs/model_check.h"
#include "mirel/app/tiles.h"
#include "mirel/res/model_texts.h"

#include <algorithm>
#include <ranges>

using namespace CorvuGui;

namespace {

enum EColumn { kID, kWeight, kRelease, kDue, kTime, kStatus, kBegin, kEnd, kTardiness, kWeightedTardiness };

/// An operation's bar lies under the weight and the two dates.
bool IsBarCell(const CViewTree::TCell& cell)
{
    return !cell.topLevel && cell.column == kDue;
}

TTime GetJobValue(const TJob& job, int column)
{
    switch (column) {
    case kWeight:
        return job.m_weight;
    case kRelease:
        return job.m_release;
    case kDue:
        return job.m_due;
    case kTime:
        return job.GetTotalProcessingTime();
    case kBegin:
        return job.GetStartTime();
    case kEnd:
        return job.GetCompletion();
    case kTardiness:
        return job.GetTardiness();
    default:
        return job.GetWeightedTardiness();
    }
}

CString GetJobText(const TJob& job, int column)
{
    if (column == kID)
        return job.m_name;
    return column == kStatus ? CString(job.m_route[0]->m_status) : Corvu::IntToStr(GetJobValue(job, column));
}

CString GetOperationText(const TOperation& operation, int column)
{
    switch (column) {
    case kTime:
        return Corvu::IntToStr(operation.m_time);
    case kStatus:
        return CString(operation.m_status);
    case kBegin:
        return Corvu::IntToStr(operation.GetStart());
    case kEnd:
        return Corvu::IntToStr(operation.m_displayed.stop);
    default:
        return operation.m_workcenterName;
    }
}

} // namespace

CViewJob::CViewJob(CFrmSmart& frame) : CViewTree(frame)
{
    const auto onJobs = [this] { return GetLastSelectedKind() == ERowKind::TopLevel; };
    const auto onOperations = [this] { return GetLastSelectedKind() == ERowKind::Child; };
    OnCommand(
        ID_JOB_ADD, [this] { OnAddJobs(); }, HasWorkcenters);
    OnRowCommand(
        ID_JOB_EDIT, [this] { OnEditJobs(); }, [=] { return HasWorkcenters() && onJobs(); });
    OnRowCommand(
        ID_JOB_DELETE, [this] { OnDeleteJobs(); }, onJobs);
    OnRowCommand(
        ID_OPERATION_ADD, [this] { OnAddOperation(); }, [this] { return CanAddOperation(); });
    OnRowCommand(
        ID_OPERATION_EDIT, [this] { OnEditOperation(); },
        [=, this] { return HasWorkcenters() && onOperations() && GetSelectedCount() == 1; });
    OnRowCommand(
        ID_OPERATION_DELETE, [this] { OnDeleteOperations(); },
        [=] { return GetShopType() == EShopType::Job && onOperations(); });
}

void CViewJob::BuildRows()
{
    std::vector<TColumn> columns = {{"ID", 10},   {"Wght", 5}, {"Rls", 5}, {"Due", 5}, {"Pr.tm.", 5},
                                    {"Stat.", 5}, {"Bgn", 5},  {"End", 5}, {"T", 5},   {"wT", 5}};
    if (!ActiveSchedule())
        columns.resize(kStatus + 1);
    SetColumns(std::move(columns));

    m_flat = GetShopType() == EShopType::Single;
    m_largestTime = 1;
    for (const TJob* job : App().GetSortedJobs()) {
        AddRow(KeyOf(job));
        for (const TOperation* operation : job->m_route) {
            m_largestTime = std::max(m_largestTime, operation->m_time);
            if (!m_flat)
                AddChildRow(KeyOf(operation));
        }
    }
}

CString CViewJob::GetCellText(const TCell& cell) const
{
    return cell.topLevel ? GetJobText(*ObjectOf<TJob>(cell.object), cell.column)
                         : GetOperationText(*ObjectOf<TOperation>(cell.object), cell.column);
}

CViewTree::ESpan CViewJob::GetCellSpan(const TCell& cell) const
{
    if (cell.topLevel)
        return m_flat || cell.column != kStatus ? ESpan::Ends : ESpan::NoCell;
    if (cell.column == kID || cell.column >= kTardiness)
        return ESpan::NoCell;
    return cell.column < kDue ? ESpan::Continues : ESpan::Ends;
}

bool CViewJob::IsCellShown(const TCell& cell) const
{
    return !cell.topLevel || !ObjectOf<TJob>(cell.object)->m_route.IsEmpty();
}

QFont CViewJob::CreateCellFont(const TDrawContext& dc, const TCell& cell) const
{
    return IsBarCell(cell) ? App().CreateUserFont(&dc, 1, true) : CViewTree::CreateCellFont(dc, cell);
}

void CViewJob::DrawCell(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    if (cell.topLevel && cell.column == kID)
        DrawTile(dc, *ObjectOf<TJob>(cell.object), rect);
    else if (IsBarCell(cell))
        DrawOperationBar(dc, rect, *ObjectOf<TOperation>(cell.object));
    else
        CViewTree::DrawCell(dc, rect, cell);
}

void CViewJob::DrawOperationBar(TDrawContext& dc, const QRect& rect, const TOperation& operation) const
{
    constexpr double kRoomToCenter = 1.2;
    constexpr int kInsetsPerInch = 48;

    const TID& workcenter = *operation.GetDrawWorkcenter();
    QRect bar = rect;
    bar.setWidth(int(TTime(rect.width()) * operation.m_time / m_largestTime));
    DrawTile(dc, workcenter, bar, "");

    const QRect rest = rect.adjusted(bar.width(), 0, 0, 0);
    const bool tight = bar.width() < kRoomToCenter * dc.GetTextExtent(operation.m_workcenterName).width();
    const bool beside = tight && bar.width() < rest.width();
    if (tight)
        dc.SetTextAlign(TTextAlign::Left);
    if (!beside)
        dc.SetTextColor(GetTextColor(workcenter, false));
    const int inset = dc.GetDpiX() / kInsetsPerInch;
    TextInRect(dc, Deflated(beside ? rest : bar, inset, 0), operation.m_workcenterName);
}

TJob& CViewJob::GetJobOfRow(int row) const
{
    const TElement& element = GetRows().at(row);
    return *ObjectOf<TJob>(element.IsTopLevel() ? element.object : GetRows()[element.parent].object);
}

void CViewJob::OnSelectRow(Qt::KeyboardModifiers, int row)
{
    const TElement& element = GetRows().at(row);
    App().UpdateModelessWindows(element.IsTopLevel() ? GetJobOfRow(row).m_route[0]
                                                     : ObjectOf<TOperation>(element.object));
}

void CViewJob::OnOpenItem(Qt::KeyboardModifiers keys, int row)
{
    if (!ActiveSchedule()) {
        SendCommandOrBeep(GetLastSelectedKind() == ERowKind::Child ? ID_OPERATION_EDIT : ID_JOB_EDIT);
        return;
    }
    App().ShowJobWindow();
    OnSelectRow(keys, row);
}

void CViewJob::OnDeleteItem()
{
    SendCommandOrBeep(GetLastSelectedKind() == ERowKind::Child ? ID_OPERATION_DELETE : ID_JOB_DELETE);
}

void CViewJob::OnAddJobs()
{
    if (!App().ClearSequences(true))
        return;
    TJobArray& jobs = Jobs();
    CDlgAddJob dialog;
    if (!jobs.IsEmpty()) {
        const TJob& last = *jobs[jobs.GetUpperBound()];
        dialog.m_id.m_name = last.m_name;
        NextUniqueName(dialog.m_id.m_name);
        dialog.m_route.FromJob(last);
    }
    if (!dialog.m_route.IsValid())
        dialog.m_route.SetDefault();
    if (dialog.DoModal() != IDOK)
        return;

    for (int added = 0; added < dialog.m_count; ++added) {
        // Each search goes on from the name before, instead of passing all the new jobs again.
        jobs.MakeUniqueName(dialog.m_id.m_name);
        auto job = std::make_unique<TJob>();
        dialog.SaveJob(*job);
        if (dialog.m_count > 1)
            job->SetRandomColor();
        jobs.Add(job.release());
    }
    NotifyDocument(true);
}

void CViewJob::OnEditJobs()
{
    if (RequireWorkcenters() && App().ClearSequences(true))
        App().EditJobs(CollectSelected<TJobArray>());
}

void CViewJob::OnDeleteJobs()
{
    if (!App().ConfirmDelete(IDS_WORD_JOB) || !App().ClearSequences(true))
        return;
    const auto selected = CollectSelected<TJobArray>();
    for (TJob* job : selected | std::views::reverse)
        Jobs().DestroyExact(job);
    NotifyDocument(true);
}

bool CViewJob::CanAddOperation() const
{
    return GetShopType() == EShopType::Job && GetSelectedCount() == 1 &&
           GetJobOfRow(GetLastSelected()).m_route.GetSize() < Workcenters().GetSize();
}

void CViewJob::OnAddOperation()
{
    if (!App().ClearSequences(true))
        return;
    const int row = GetLastSelected();
    const TElement& element = GetRows().at(row);
    const int operationsBefore = element.IsTopLevel() ? 0 : row - element.parent;
    if (CDlgAddOper(GetJobOfRow(row), operationsBefore + 1).DoModal() == IDOK)
        NotifyDocument(true);
}

void CViewJob::OnEditOperation()
{
    if (!RequireWorkcenters() || !App().ClearSequences(true))
        return;
    if (CDlgAddOper(*ObjectOf<TOperation>(GetRows().at(GetLastSelected()).object)).DoModal() == IDOK)
        NotifyDocument(true);
}

void CViewJob::OnDeleteOperations()
{
    if (!App().ConfirmDelete(IDS_WORD_OPERATION) || !App().ClearSequences(true))
        return;
    const auto selected = CollectSelected<TOperationArray>();
    for (TOperation* operation : selected | std::views::reverse)
        operation->RemoveFromJob();
    RemoveInvalidJobs();
    NotifyDocument(true);
}
