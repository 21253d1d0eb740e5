#include "mirel/app/dialogs/dlg_add_oper.h"

#include "corvu/foundation/text/exc_message.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_add_operation.h"

#include <algorithm>

using namespace CorvuGui;

CDlgAddOper::CDlgAddOper(TJob& job, int position) : CDlgAddOper(job, nullptr, position) {}

CDlgAddOper::CDlgAddOper(TOperation& operation)
    : CDlgAddOper(*operation.m_job, &operation, operation.m_job->m_route.FindExact(&operation) + 1)
{
    m_workcenterName = operation.m_workcenterName;
    m_time = operation.m_time;
    m_status = CString(operation.m_status);
}

CDlgAddOper::CDlgAddOper(TJob& job, TOperation* operation, int position)
    : CDlgA(Form<Ui::AddOperationForm>()), m_job(job), m_operation(operation)
{
    const int lastPosition = job.m_route.GetSize() + (operation ? 0 : 1);
    m_section = "DefaultOp";
    AddDU<TSpnDataUnit>("", IDC_POSITION, IDC_POSITION_SPIN, m_position, position, 1, 1, lastPosition);
    AddDU<TCbsIDDataUnit>("Wkc", IDC_WORKCENTER, m_workcenterName, "", EKind::Workcenter);
    // A time read from a file may be longer than can be typed; it stays when the operation is confirmed.
    const int timeLimit = std::max(kMaxEntry, operation ? operation->m_time : 0);
    AddDU<TIntDataUnit>("Processing", IDC_PROCESSING_TIME, m_time, 1, 0, 0, timeLimit);
    AddDU<TStatusDataUnit>("Status", IDC_STATUS, m_status);
}

void CDlgAddOper::OnInitDialog()
{
    if (m_operation) {
        Item<CCmbWkc>(IDC_WORKCENTER).SelWorkcenter(m_workcenterName);
    } else {
        setWindowTitle("Add Operation");
        ProposeWorkcenter();
    }
    CDlgA::OnInitDialog();
    SetDlgItemText(IDC_JOB, m_job.m_name);
    LimitTextLengths();

    const bool flowShop = GetShopType() == EShopType::Flow;
    EnableDlgItems({IDC_WORKCENTER, IDC_POSITION, IDC_POSITION_SPIN}, !flowShop);
    GotoDlgItem(flowShop ? IDC_PROCESSING_TIME : IDC_WORKCENTER);
}

void CDlgAddOper::ProposeWorkcenter()
{
    if (Workcenters().FindKey(m_workcenterName) && !m_job.FindOperation(m_workcenterName))
        return;
    const auto unvisited = std::ranges::find_if(Workcenters(), [this](const TWorkcenter* workcenter) {
        return !m_job.FindOperation(workcenter->m_name);
    });
    if (unvisited != Workcenters().end())
        m_workcenterName = (*unvisited)->m_name;
    else if (!Workcenters().FindKey(m_workcenterName))
        m_workcenterName.Empty();
}

void CDlgAddOper::DoDataExchange(CDataExchange& dx)
{
    CDlgA::DoDataExchange(dx);
    if (!dx.IsSaving())
        return;
    if (m_job.FindOperation(m_workcenterName, m_operation)) {
        dx.PrepareCtrl(IDC_WORKCENTER);
        Corvu::ThrowMessage(IDS_RECIRCULATION);
    }
    const TTime otherTimes = m_job.GetTotalProcessingTime() - (m_operation ? m_operation->m_time : 0);
    if (otherTimes + m_time == 0) {
        dx.PrepareCtrl(IDC_PROCESSING_TIME);
        Corvu::ThrowMessage(IDS_NO_ROUTE);
    }
}

void CDlgAddOper::OnOK()
{
    if (!UpdateData())
        return;
    // An edited operation keeps its address, which the Job Pool holds until it is told of the change.
    TOperation* operation = m_operation ? m_operation : new TOperation(&m_job);
    *operation = TOperation(&m_job, m_workcenterName, m_time, m_status[0]);
    m_job.m_route.RemoveExact(operation);
    m_job.m_route.InsertAt(m_position - 1, operation);
    SaveData();
    EndDialog(IDOK);
}
