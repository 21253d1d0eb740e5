#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// The Main Menu: a new workspace of one of the environments, an existing one, or the way out.
class CDlgMenu : public CDlgA
{
public:
    /// The results beyond the environments, which are 0 to 5.
    enum : int { kOpenExisting = 6, kExit = 7 };

    CDlgMenu();

    /// The choice, after OK.
    int m_choice = 0;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
};
