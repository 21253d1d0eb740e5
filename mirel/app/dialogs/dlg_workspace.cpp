#include "mirel/app/dialogs/dlg_workspace.h"

#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_flow_route.h"
#include "mirel/app/dialogs/model_check.h"
#include "ui_workspace.h"

using namespace CorvuGui;

CDlgWorkspace::CDlgWorkspace() : CDlgA(Form<Ui::WorkspaceForm>()), m_order(Workcenters())
{
    AddDU<TRadDataUnit>("", IDC_FIRST_ENVIRONMENT, m_environment, GetEnvironment(), 0, kEnvironmentCount);
    OnClick(IDC_EDIT_ROUTE, [this] { EditFlowRoute(); });
}

void CDlgWorkspace::OnInitDialog()
{
    CDlgA::OnInitDialog();
    // This dialog's own caption for the standard button.
    SetDlgItemText(IDOK, "&Ok");
    SetEnvironmentLabels();
    EnableDlgItem(IDC_EDIT_ROUTE, m_order.GetSize() > 1);
    GotoDlgItem(IDC_FIRST_ENVIRONMENT + m_environment);
}

void CDlgWorkspace::EditFlowRoute()
{
    if (CDlgFlowRoute(m_order).DoModal() == IDOK)
        m_orderEdited = true;
}

void CDlgWorkspace::OnOK()
{
    if (!UpdateData())
        return;
    const bool flexible = EnvironmentIsFlexible(m_environment);
    const EShopType shopType = EnvironmentShopType(m_environment);
    if (!ConfirmEnvironment(flexible, shopType) || !App().ClearSequences(true))
        return;
    ChangeModel(flexible, shopType);
    EndDialog(IDOK);
}

void CDlgWorkspace::ChangeModel(bool flexible, EShopType shopType)
{
    const bool extraWorkcenters = shopType == EShopType::Single && Workcenters().GetSize() > 1;
    const bool parkChanged = m_orderEdited || flexible != IsFlexibleMode() || extraWorkcenters;
    if (m_orderEdited)
        Workcenters() = m_order;
    SetFlexibleMode(flexible);
    if (extraWorkcenters)
        Workcenters().DestroyAt(1, Workcenters().GetSize() - 1);

    // The routes of a flow shop follow the order of the workcenters.
    if (shopType != GetShopType() || (m_orderEdited && shopType == EShopType::Flow)) {
        SetShopType(shopType);
        App().UpdateData(kJobPool, true);
    }
    if (parkChanged)
        App().UpdateData(kMachinePark, true);
}
