#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"

namespace CorvuGui {
class CLstOwner;
}

namespace CorvuPrivate {

/// The editor that a CLstOwner lays over an item. It hands its text to the list on Enter and whenever it
/// gains or loses the activation; losing it also ends the edit. Escape ends it without a word.
class CDlgListHelper : public CorvuGui::CDlgTT
{
public:
    explicit CDlgListHelper(CorvuGui::CLstOwner& owner);

    /// The rectangle is the item's, in screen coordinates.
    void StartAt(const QRect& itemRect, int item, const char* text);

protected:
    void OnOK() override;
    void OnCancel() override;
    bool event(QEvent* event) override;

private:
    void Commit();

    CorvuGui::CLstOwner& m_owner;
    int m_item = 0;
    CString m_text;
    /// Off from the moment the edit is decided, so that the closing window commits nothing more.
    bool m_editing = false;
};

} // namespace CorvuPrivate
