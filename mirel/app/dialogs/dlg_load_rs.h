#pragma once

#include "mirel/app/dialogs/dlg_a.h"

#include <functional>

namespace CorvuGui {
class CLstOwner;
}

/// The base of the dialogs that copy a route or a setup matrix from an object of a list.
class CDlgLoadRS : public CDlgA
{
protected:
    CDlgLoadRS(CorvuGui::TDialogForm form, int listId);

    void OnInitDialog() override;
    void DoDataExchange(CorvuGui::CDataExchange& dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Fills the list anew, and ends with `SelectCurrent`.
    virtual void Fill() = 0;
    /// Makes the selected item's content the result; without a selection, an empty one.
    virtual void TakeSelection() = 0;
    /// Selects the item whose content equals the result.
    virtual void SelectCurrent() = 0;

    /// Selects the last item that matches, or nothing, and enables "Load" to suit.
    void SelectLast(const std::function<bool(int item)>& matches);

    CorvuGui::CLstOwner& m_list;
    bool m_noDuplicates = false;

private:
    void OnNoDuplicatesClicked();
};
