#include "mirel/app/dialogs/dlg_init.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/model_data_units.h"
#include "mirel/model/model.h"
#include "platform/text_codec.h"
#include "ui_init.h"

using namespace CorvuGui;

namespace {

constexpr int kSingleMachine = 0;
constexpr int kFirstMachineCount = 3;
constexpr int kFirstJobCount = 5;

} // namespace

CDlgInit::CDlgInit() : CDlgA(Form<Ui::InitForm>()), m_environment(GetEnvironment())
{
    m_section = "Settings";
    if (m_environment != kSingleMachine) {
        AddDU<TCountDataUnit>("Machine Count", IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN, m_machineCount,
                              CountsWorkcenters() ? EKind::Workcenter : EKind::Machine, kFirstMachineCount);
    }
    AddDU<TCountDataUnit>("Job Count", IDC_JOB_COUNT, IDC_JOB_COUNT_SPIN, m_jobCount, EKind::Job,
                          kFirstJobCount);
}

bool CDlgInit::CountsWorkcenters() const
{
    return EnvironmentShopType(m_environment) != EShopType::Single;
}

void CDlgInit::OnInitDialog()
{
    CDlgA::OnInitDialog();
    setWindowTitle(ToQString(GetEnvironmentName(m_environment)));
    LimitTextLengths();
    if (CountsWorkcenters())
        SetDlgItemText(IDC_MACHINE_COUNT_LABEL, "Number of &workcenters");
    if (m_environment == kSingleMachine) {
        SetDlgItemInt(IDC_MACHINE_COUNT, 1);
        EnableDlgItems({IDC_MACHINE_COUNT, IDC_MACHINE_COUNT_SPIN}, false);
    }
    GotoDlgItem(m_environment == kSingleMachine ? IDC_JOB_COUNT : IDC_MACHINE_COUNT);
}
