#include "mirel/app/dialogs/dlg_add_mch.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "ui_add_machine.h"

using namespace CorvuGui;

CDlgAddMch::CDlgAddMch() : CDlgData(Form<Ui::AddMachineForm>())
{
    AddDU<TIDDataUnit>("", IDC_MACHINE, m_name, "", EKind::Machine);
    AddDU<TStrDataUnit>("", IDC_MACHINE_COMMENT, m_comment, "", "", 0, kMaxCommentLength);
    AddDU<TCountDataUnit>("", IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN, m_count, EKind::Machine);
    AddDU<TIntDataUnit>("", IDC_RELEASE, m_release, 0, 0, 0, kMaxEntry);
    AddDU<TStatusDataUnit>("", IDC_STATUS, m_status);
}

void CDlgAddMch::LoadMachine(const TMachine& machine)
{
    const int index = CountLoaded();
    m_count = index + 1;
    m_name = m_loadedID = index == 0 ? machine.m_name : CString();
    FillMultiSel(index, m_workcenterName, machine.m_workcenter->m_name);
    FillMultiSel(index, m_comment, machine.m_comment);
    FillMultiSel(index, m_release, machine.m_release);
    FillMultiSel(index, m_status, machine.m_status);
}

void CDlgAddMch::SaveMachine(TMachine& machine) const
{
    if (!IsEditingSeveral())
        machine.m_name = m_name;
    SaveComment(m_comment, machine.m_comment);
    ReadMultiSel(m_release, machine.m_release);
    ReadMultiSel(m_status, machine.m_status);
}

bool CDlgAddMch::IsIDChanged() const
{
    return !IsAdding() && IsNewID(m_name);
}

void CDlgAddMch::OnInitDialog()
{
    CDlgData::OnInitDialog();
    LimitTextLengths();
    m_workcenter = Workcenters().FindKey(m_workcenterName);
    EnableDlgItem(IDC_MACHINE, !IsEditingSeveral());
    if (IsAdding())
        MakeAddTitle();
    else
        FreezeCount(IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN);
    GotoDlgItem(IsEditingSeveral() ? IDC_RELEASE : IDC_MACHINE);
}

void CDlgAddMch::DoDataExchange(CDataExchange& dx)
{
    DDX_CBString(dx, IDC_WORKCENTER, m_workcenterName);
    CDlgData::DoDataExchange(dx);
    // Several new machines step their names on until they are free.
    if (dx.IsSaving() && m_count == 1 && IsNewID(m_name) && m_workcenter && m_workcenter->FindMachine(m_name))
        DDX_FailDuplicateID(dx, IDC_MACHINE, EKind::Machine);
}
