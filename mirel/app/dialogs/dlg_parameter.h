#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// Asks for the two parameters of the ATCS rule, and remembers them.
class CDlgParameter : public CDlgA
{
public:
    CDlgParameter();

    double m_k1 = 1;
    double m_k2 = 1;

protected:
    void OnInitDialog() override;
};
