#pragma once

#include "mirel/app/dialogs/dlg_load_rs.h"
#include "mirel/model/route.h"

/// Chooses the route of one of the jobs.
class CDlgLoadRoute : public CDlgLoadRS
{
public:
    /// A job with this route is selected at first.
    explicit CDlgLoadRoute(TRoute present);

    /// The choice, after OK.
    TRoute m_route;

protected:
    void Fill() override;
    void TakeSelection() override;
    void SelectCurrent() override;
};
