#pragma once

#include "mirel/app/dialogs/dlg_a.h"

class CDlgOppy;
class TRoute;

/// Edits a route line by line; only OK changes it.
class CDlgRoute : public CDlgA
{
public:
    explicit CDlgRoute(TRoute& route);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateButtons();
    void LoadRoute();

    TRoute& m_route;
    CDlgOppy& m_grid;
};
