#pragma once

#include "corvu/gui/dialogs/temp_tt.h"

namespace CorvuGui {

/// A page of a CDlgPages. The title of its form is the text of its tab.
class CProTT : public CTempTT<QWidget>
{
public:
    explicit CProTT(TDialogForm form) : CTempTT(form) {}

    /// Called before the page is left, for another page or by OK; false keeps it in front.
    virtual bool OnKillActive() { return UpdateData(true); }
};

} // namespace CorvuGui
