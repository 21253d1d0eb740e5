#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// Chooses the objectives that the objective chart shows: at least one.
class CDlgObj2 : public CDlgA
{
public:
    static constexpr int kAllObjectives = 0xFF;

    explicit CDlgObj2(int mask = kAllObjectives);

    /// One bit for each `EObjective`.
    int m_mask = 0;

protected:
    void OnInitDialog() override;
};
