#include "mirel/views/dlg_print_gantt.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/gui/controls/spin_button.h"
#include "mirel/res/views_texts.h"
#include "mirel/views/margin_gantt.h"
#include "ui_gantt_pages.h"

using namespace CorvuGui;

CDlgPrintGantt::CDlgPrintGantt(bool setupOnly, QWidget* parent) : CDlgPrint(setupOnly, parent)
{
    AddControls(Form<Ui::GanttPagesForm>());
}

void CDlgPrintGantt::OnInitDialog()
{
    CDlgPrint::OnInitDialog();
    for (const int spin : {idPagesPerRowSpin, idPagesPerColumnSpin})
        Item<CSpinButton>(spin).SetRange(1, TMarginGantt::kMaxPages);
    UpdateSplitEnable();

    // Not before now: filling one edit must not lay out pages from the other, which is still empty.
    OnChange(idPagesPerRow, [this] { OnGridChanged(); });
    OnChange(idPagesPerColumn, [this] { OnGridChanged(); });
    OnClick(idDoNotSplit, [this] { OnGridChanged(); });
}

TMarginGantt& CDlgPrintGantt::GetGrid() const
{
    return dynamic_cast<TMarginGantt&>(GetWorkMargin());
}

void CDlgPrintGantt::LoadAdditionalData()
{
    const TMarginGantt& grid = GetGrid();
    SetDlgItemInt(idPagesPerRow, grid.m_pagesPerRow);
    SetDlgItemInt(idPagesPerColumn, grid.m_pagesPerColumn);
    CheckDlgButton(idDoNotSplit, grid.m_doNotSplit);
    CDlgPrint::LoadAdditionalData();
}

int CDlgPrintGantt::SaveAdditionalData()
{
    TMarginGantt& grid = GetGrid();
    if (!ReadPageCount(idPagesPerRow, grid.m_pagesPerRow))
        return idPagesPerRow;
    if (!ReadPageCount(idPagesPerColumn, grid.m_pagesPerColumn))
        return idPagesPerColumn;
    grid.m_doNotSplit = IsDlgItemChecked(idDoNotSplit);
    return CDlgPrint::SaveAdditionalData();
}

bool CDlgPrintGantt::ReadPageCount(int id, int& count) const
{
    const int typed = Corvu::StrToInt(GetDlgItemText(id));
    if (typed < 1 || typed > TMarginGantt::kMaxPages)
        return false;
    count = typed;
    return true;
}

void CDlgPrintGantt::UpdateSplitEnable()
{
    EnableDlgItem(idDoNotSplit, GetDlgItemText(idPagesPerColumn) != "1");
}

void CDlgPrintGantt::OnGridChanged()
{
    UpdateSplitEnable();
    RedrawPage(true);
}

CString CDlgPrintGantt::GetToolTip(int id)
{
    switch (id) {
    case idPagesPerRow:
    case idPagesPerRowSpin:
        return Corvu::AfxString(IDS_TIP_PAGES_PER_ROW);
    case idPagesPerColumn:
    case idPagesPerColumnSpin:
        return Corvu::AfxString(IDS_TIP_PAGES_PER_COLUMN);
    case idDoNotSplit:
        return Corvu::AfxString(IDS_TIP_DO_NOT_SPLIT);
    default:
        return CDlgPrint::GetToolTip(id);
    }
}
