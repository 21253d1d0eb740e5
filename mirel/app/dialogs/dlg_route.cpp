#include "mirel/app/dialogs/dlg_route.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_load_route.h"
#include "mirel/model/model.h"
#include "ui_route.h"

using namespace CorvuGui;

CDlgRoute::CDlgRoute(TRoute& route)
    : CDlgA(Form<Ui::RouteForm>()), m_route(route), m_grid(Item<CDlgOppy>(IDC_ROUTE_GRID))
{
    OnClick(IDC_MOVE_UP, [this] { m_grid.MoveUp(); });
    OnClick(IDC_MOVE_DOWN, [this] { m_grid.MoveDown(); });
    OnClick(IDC_INSERT_LINE, [this] { m_grid.InsertNew(); });
    OnClick(IDC_DELETE_LINE, [this] { m_grid.DeleteLine(m_grid.GetCurrentRow()); });
    OnClick(IDC_LOAD, [this] { LoadRoute(); });
    connect(&m_grid, &CDlgOppy::Changed, this, &CDlgRoute::UpdateButtons);
}

void CDlgRoute::OnInitDialog()
{
    CDlgA::OnInitDialog();
    EnableDlgItem(IDC_LOAD, !Jobs().IsEmpty());
    QFont bold = font();
    bold.setBold(true);
    Item(IDC_MESSAGE).setFont(bold);
    // A flow shop's grid cannot add lines, so jobs whose routes differ start from the default one.
    TRoute shown = m_route;
    if (shown.GetCount() == 0 && GetShopType() == EShopType::Flow)
        shown.SetDefault();
    m_grid.LoadRoute(shown);
    m_grid.FocusCurrentRow();
}

void CDlgRoute::UpdateButtons()
{
    const bool freeOrder = GetShopType() != EShopType::Flow;
    const int row = m_grid.GetCurrentRow();
    const int count = m_grid.GetLineCount();
    EnableDlgItem(IDC_MOVE_UP, freeOrder && row > 0 && row < count);
    EnableDlgItem(IDC_MOVE_DOWN, freeOrder && row < count - 1);
    EnableDlgItem(IDC_INSERT_LINE, freeOrder && m_grid.CanInsert());
    EnableDlgItem(IDC_DELETE_LINE, freeOrder && row < count);
    SetDlgItemText(IDC_MESSAGE, m_grid.HasConflict() ? "Conflict" : "");
}

void CDlgRoute::LoadRoute()
{
    TRoute present;
    m_grid.SaveRoute(present);
    CDlgLoadRoute dialog(present);
    if (dialog.DoModal() == IDOK)
        m_grid.LoadRoute(dialog.m_route);
}

void CDlgRoute::OnOK()
{
    if (!m_grid.Validate())
        return;
    m_grid.SaveRoute(m_route);
    EndDialog(IDOK);
}
