#include "mirel/app/dialogs/dlg_flow_route.h"

#include "mirel/app/dialogs/control_ids.h"
#include "ui_flow_route.h"

CDlgFlowRoute::CDlgFlowRoute(TWorkcenterArray& workcenters)
    : CDlgA(CorvuGui::Form<Ui::FlowRouteForm>()), m_workcenters(workcenters), m_list(Item<CLstWkc>(IDC_LIST))
{
    m_list.SetDragEnabled(true);
    OnClick(IDC_MOVE_UP, [this] { MoveSelection(-1); });
    OnClick(IDC_MOVE_DOWN, [this] { MoveSelection(1); });
}

void CDlgFlowRoute::OnInitDialog()
{
    CDlgA::OnInitDialog();
    for (const TWorkcenter* workcenter : m_workcenters)
        m_list.AddItemData(workcenter->m_name, reinterpret_cast<quintptr>(workcenter));
    m_list.SetSingleSel(0);
    m_list.setFocus();
}

void CDlgFlowRoute::MoveSelection(int step)
{
    const int from = m_list.GetSingleSel();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_list.count())
        return;
    m_list.insertItem(to, m_list.takeItem(from));
    m_list.SetSingleSel(to);
}

void CDlgFlowRoute::OnOK()
{
    for (int item = 0; item < m_list.count(); ++item)
        m_workcenters[item] = m_list.GetItemPtr<TWorkcenter>(item);
    CDlgA::OnOK();
}
