#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/workcenter.h"

class CLstWkc;

/// Puts workcenters in order, by dragging or with two buttons; only OK changes the array.
class CDlgFlowRoute : public CDlgA
{
public:
    explicit CDlgFlowRoute(TWorkcenterArray& workcenters);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void MoveSelection(int step);

    TWorkcenterArray& m_workcenters;
    CLstWkc& m_list;
};
