#pragma once

#include "mirel/app/dialogs/dlg_a.h"

/// Asks for the size of a new shop of the model's present environment.
class CDlgInit : public CDlgA
{
public:
    CDlgInit();

    int m_jobCount = 1;
    /// Of machines in a single-operation shop (1 for Single Machine), and else of workcenters.
    int m_machineCount = 1;

protected:
    void OnInitDialog() override;

private:
    bool CountsWorkcenters() const;

    int m_environment;
};
