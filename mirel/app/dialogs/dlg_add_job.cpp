#include "mirel/app/dialogs/dlg_add_job.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_load_route.h"
#include "mirel/app/dialogs/dlg_route.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "mirel/res/dialogs_texts.h"
#include "mirel/res/model_texts.h"
#include "ui_add_job.h"

using namespace CorvuGui;

CDlgAddJob::CDlgAddJob()
    : CDlgData(Form<Ui::AddJobForm>()), m_singleOperation(GetShopType() == EShopType::Single)
{
    m_section = "DefaultJob";
    AddDU<TIDDataUnit>("ID", IDC_JOB, m_id.m_name, "J001", EKind::Job);
    AddDU<TStrDataUnit>("Name", IDC_JOB_COMMENT, m_id.m_comment, "", "", 0, kMaxCommentLength);
    AddDU<TCountDataUnit>("", IDC_JOB_COUNT, IDC_JOB_COUNT_SPIN, m_count, EKind::Job);
    AddDU<TIntDataUnit>("Release", IDC_RELEASE, m_release, 0, 0, 0, kMaxEntry);
    AddDU<TIntDataUnit>("Due", IDC_DUE, m_due, 0, 0, 0, kMaxEntry);
    AddDU<TIntDataUnit>("Weight", IDC_WEIGHT, m_weight, 1, 0, 0, kMaxEntry);
    AddDU<TIntDataUnit>("", IDC_PROCESSING_TIME, m_time, 1, 0, 0, kMaxEntry);
    AddDU<TStatusDataUnit>("", IDC_STATUS, m_status);
    m_id.SetRandomColor();

    OnChange(IDC_JOB_COUNT, [this] { OnCountChanged(); });
    OnClick(IDC_EDIT_ROUTE, [this] { EditRoute(); });
    OnClick(IDC_LOAD, [this] { LoadRoute(); });
}

void CDlgAddJob::LoadJob(const TJob& job)
{
    const int index = CountLoaded();
    m_count = index + 1;
    TRoute route;
    route.FromJob(job);
    if (index == 0) {
        m_id = job;
        m_loadedID = job.m_name;
        m_route = route;
    } else {
        m_id.m_name.Empty();
        if (route != m_route)
            m_route.RemoveAll();
    }

    FillMultiSel(index, m_id.m_comment, job.m_comment);
    FillMultiSel(index, m_release, job.m_release);
    FillMultiSel(index, m_due, job.m_due);
    FillMultiSel(index, m_weight, job.m_weight);
    if (route.GetCount() > 0) {
        FillMultiSel(m_loadedRoutes, m_time, static_cast<int>(route.GetTotalTime()));
        FillMultiSel(m_loadedRoutes, m_status, route.GetStatus(0));
        ++m_loadedRoutes;
    }
}

void CDlgAddJob::SaveJob(TJob& job) const
{
    if (!IsEditingSeveral()) {
        job.m_name = m_id.m_name;
        job.m_comment = m_id.m_comment;
        job.m_color = m_id.m_color;
    }
    ReadMultiSel(m_release, job.m_release);
    ReadMultiSel(m_due, job.m_due);
    ReadMultiSel(m_weight, job.m_weight);

    if (m_route.GetCount() > 0) {
        m_route.ApplyToJob(job);
    } else if (m_singleOperation && !job.m_route.IsEmpty()) {
        ReadMultiSel(m_time, job.m_route[0]->m_time);
        ReadMultiSel(m_status, job.m_route[0]->m_status);
    }
}

bool CDlgAddJob::IsDUNeeded(const TDataUnit& unit)
{
    switch (unit.GetIdc()) {
    case IDC_JOB:
        return !IsEditingSeveral();
    case IDC_JOB_COUNT:
        return IsAdding();
    case IDC_PROCESSING_TIME:
    case IDC_STATUS:
        return m_singleOperation;
    default:
        return true;
    }
}

void CDlgAddJob::SaveDU(const TDataUnit& unit)
{
    if (IsAdding() || unit.GetIdc() != IDC_JOB_COMMENT)
        CDlgData::SaveDU(unit);
}

void CDlgAddJob::OnInitDialog()
{
    m_count = std::max(m_count, 1);
    if (m_singleOperation && m_route.IsValid()) {
        m_time = static_cast<int>(m_route.GetTotalTime());
        m_status = CString(m_route.GetStatus(0));
        m_route.RemoveAll();
    }
    Item<CBtnStyle>(IDC_STYLE).SetObject(m_id, IDC_JOB);
    for (const int id : {IDC_EDIT_ROUTE, IDC_LOAD})
        Item<CBtnTxt>(id).EnableButtonToolTip(false);
    EnableDlgItem(IDC_LOAD, !Jobs().IsEmpty());

    CDlgData::OnInitDialog();
    LimitTextLengths();
    if (IsAdding())
        MakeAddTitle();
    else
        FreezeCount(IDC_JOB_COUNT, IDC_JOB_COUNT_SPIN);
    AppendToTitle(" (" + GetJobKindName(GetShopType()) + ")");
    EnableDlgItems({IDC_JOB, IDC_JOB_COMMENT}, !IsEditingSeveral());

    ShowDlgItems({IDC_STATUS_LABEL, IDC_STATUS}, m_singleOperation);
    ShowDlgItems({IDC_ROUTE_LABEL, IDC_SAMPLE, IDC_EDIT_ROUTE, IDC_LOAD}, !m_singleOperation);
    if (!m_singleOperation)
        RefreshRoute();
    GotoDlgItem(IsEditingSeveral() ? IDC_RELEASE : IDC_JOB);
}

void CDlgAddJob::DoDataExchange(CDataExchange& dx)
{
    CDlgData::DoDataExchange(dx);
    if (!dx.IsSaving())
        return;
    // Several new jobs step their names on until they are free.
    if (m_count == 1 && IsNewID(m_id.m_name) && Jobs().FindKey(m_id.m_name))
        DDX_FailDuplicateID(dx, IDC_JOB, EKind::Job);
    if (m_singleOperation && m_time == 0) {
        dx.PrepareCtrl(IDC_PROCESSING_TIME);
        Corvu::ThrowMessage(IDS_ENTER_POSITIVE);
    }
}

void CDlgAddJob::OnOK()
{
    if (!UpdateData())
        return;
    if (m_singleOperation)
        BuildSingleOperation();
    else if (!AcceptRoute())
        return;
    m_id.m_color = Item<CBtnStyle>(IDC_STYLE).GetObject().m_color;
    SaveData();
    EndDialog(IDOK);
}

void CDlgAddJob::BuildSingleOperation()
{
    m_route.RemoveAll();
    if (m_time > 0 && !m_status.IsEmpty())
        m_route.AddLine(Workcenters()[0]->m_name, m_time, m_status[0]);
}

bool CDlgAddJob::AcceptRoute()
{
    if (!MoveTimeIntoRoute()) {
        AfxMB(IDS_ENTER_POSITIVE);
        GotoDlgItem(IDC_PROCESSING_TIME);
        return false;
    }
    if (!IsEditingSeveral() && m_route.GetTotalTime() == 0) {
        AfxMB(IDS_NO_ROUTE);
        GotoDlgItem(IDC_EDIT_ROUTE);
        return false;
    }
    return true;
}

void CDlgAddJob::OnCountChanged()
{
    EnableDlgItems({IDC_STYLE_LABEL, IDC_STYLE}, GetDlgItemText(IDC_JOB_COUNT) == "1");
}

void CDlgAddJob::EditRoute()
{
    MoveTimeIntoRoute();
    if (CDlgRoute(m_route).DoModal() == IDOK)
        RefreshRoute();
}

void CDlgAddJob::LoadRoute()
{
    MoveTimeIntoRoute();
    CDlgLoadRoute dialog(m_route);
    if (dialog.DoModal() != IDOK)
        return;
    m_route = dialog.m_route;
    RefreshRoute();
}

void CDlgAddJob::RefreshRoute()
{
    if (m_route.GetCount() > 0)
        SetDlgItemText(IDC_PROCESSING_TIME, Corvu::IntToStr(m_route.GetTotalTime()));
    SetReadOnly(IDC_PROCESSING_TIME, m_route.GetCount() != 1);
    Item<CRouteSample>(IDC_SAMPLE).SetRoute(m_route);
}

// The time of a route of one line can be changed without opening the route dialog.
bool CDlgAddJob::MoveTimeIntoRoute()
{
    if (m_route.GetCount() != 1)
        return true;
    const int time = Corvu::StrToInt(GetDlgItemText(IDC_PROCESSING_TIME));
    if (time < 1)
        return false;
    TRoute route;
    route.AddLine(m_route.GetWorkcenter(0), time, m_route.GetStatus(0));
    m_route = route;
    return true;
}
