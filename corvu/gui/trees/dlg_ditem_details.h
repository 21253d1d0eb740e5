#pragma once

#include "corvu/gui/dialogs/dlg.h"
#include "corvu/gui/trees/ditem.h"

namespace CorvuGui {

/// Edits one TDitem, and refuses a title that a sibling has in whatever case.
class CDlgDitemDetails : public CDlg
{
public:
    explicit CDlgDitemDetails(TDialogForm form, QWidget* parent = nullptr) : CDlg(form, parent) {}

    /// The siblings' titles, in the order of SortStrings.
    CStringArray m_badNames;
    std::unique_ptr<TDitem> m_item;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

} // namespace CorvuGui
