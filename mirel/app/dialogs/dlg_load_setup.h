#pragma once

#include "mirel/app/dialogs/dlg_load_rs.h"
#include "mirel/model/setup_matrix.h"

/// Chooses the setup matrix of one of the workcenters. When none has one, it says so and cancels itself.
class CDlgLoadSetup : public CDlgLoadRS
{
public:
    CDlgLoadSetup();

    /// A workcenter with this matrix is selected at first; after OK, the choice.
    TSetupMatrix m_matrix;

protected:
    void OnInitDialog() override;
    void Fill() override;
    void TakeSelection() override;
    void SelectCurrent() override;
};
