#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"

namespace CorvuGui {

/// A modeless popup that closes on OK, on Cancel and when another window is activated.
/// The object stays for its owner to delete.
class CDlgSelfDestruct : public CDlgTT
{
public:
    /// Creates and shows the window.
    virtual void CreateSelf() = 0;

protected:
    void OnOK() override { EndDialog(IDOK); }
    bool event(QEvent* event) override;
};

} // namespace CorvuGui
