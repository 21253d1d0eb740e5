#include "mirel/app/dialogs/dlg_load_rs.h"

#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/signal_beep.h"

#include <QKeyEvent>

#include <algorithm>

using namespace CorvuGui;

CDlgLoadRS::CDlgLoadRS(TDialogForm form, int listId) : CDlgA(form), m_list(Item<CLstOwner>(listId))
{
    m_section = "View";
    AddDU<TChkDataUnit>("NoDup", IDC_NO_DUPLICATES, m_noDuplicates, false, false);
    OnClick(IDC_NO_DUPLICATES, [this] { OnNoDuplicatesClicked(); });
    OnSelChange(listId, [this] { EnableDlgItem(IDOK, m_list.GetSingleSel() >= 0); });
    OnDoubleClick(listId, [this] { OnOK(); });
    m_list.installEventFilter(this);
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

// With nothing chosen, the list's current item is its first one, which the first Down would leave behind
// unchosen. So an arrow key chooses the current item first.
bool CDlgLoadRS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list && event->type() == QEvent::KeyPress && m_list.GetSingleSel() < 0 &&
        m_list.count() > 0) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            m_list.SetSingleSel(std::max(m_list.currentRow(), 0));
            EnableDlgItem(IDOK, true);
            return true;
        }
    }
    return CDlgA::eventFilter(watched, event);
}

// The box works whether or not an item is selected, so it cannot go through the data exchange.
void CDlgLoadRS::OnNoDuplicatesClicked()
{
    m_noDuplicates = IsDlgItemChecked(IDC_NO_DUPLICATES);
    SaveData();
    TakeSelection();
    Fill();
}
