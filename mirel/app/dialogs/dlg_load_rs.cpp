#include "mirel/app/dialogs/dlg_load_rs.h"

#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/signal_beep.h"

using namespace CorvuGui;

CDlgLoadRS::CDlgLoadRS(TDialogForm form, int listId) : CDlgA(form), m_list(Item<CLstOwner>(listId))
{
    m_section = "View";
    AddDU<TChkDataUnit>("NoDup", IDC_NO_DUPLICATES, m_noDuplicates, false, false);
    OnClick(IDC_NO_DUPLICATES, [this] { OnNoDuplicatesClicked(); });
    OnSelChange(listId, [this] { EnableDlgItem(IDOK, m_list.GetSingleSel() >= 0); });
    OnDoubleClick(listId, [this] { OnOK(); });
}

void CDlgLoadRS::OnInitDialog()
{
    CDlgA::OnInitDialog();
    Fill();
    m_list.setFocus();
}

void CDlgLoadRS::DoDataExchange(CDataExchange& dx)
{
    CDlgA::DoDataExchange(dx);
    if (!dx.IsSaving())
        return;
    if (m_list.GetSingleSel() < 0) {
        SignalBeep(false);
        dx.PrepareCtrl(ControlId(&m_list));
        dx.Fail();
    }
    TakeSelection();
}

void CDlgLoadRS::SelectLast(const std::function<bool(int)>& matches)
{
    int item = m_list.count() - 1;
    while (item >= 0 && !matches(item))
        --item;
    m_list.SetSingleSel(item);
    EnableDlgItem(IDOK, item >= 0);
}

// The box works whether or not an item is selected, so it cannot go through the data exchange.
void CDlgLoadRS::OnNoDuplicatesClicked()
{
    m_noDuplicates = IsDlgItemChecked(IDC_NO_DUPLICATES);
    SaveData();
    TakeSelection();
    Fill();
}
