#include "corvu/gui/trees/dlg_ditem_details.h"

#include "corvu/foundation/containers/string_search.h"
#include "corvu/gui/dialogs/data_exchange.h"

namespace CorvuGui {

void CDlgDitemDetails::DoDataExchange(CDataExchange& dx)
{
    CDlg::DoDataExchange(dx);
    if (!m_item)
        return;
    m_item->ExchangeData(dx);
    bool taken = false;
    if (dx.IsSaving())
        Corvu::BSearchStringsIC(m_item->GetTitle(), m_badNames, taken);
    if (taken) {
        AfxMBDupTitle();
        dx.Fail();
    }
}

} // namespace CorvuGui
