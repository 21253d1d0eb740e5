#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/workcenter.h"

/// Changes the environment and the order of the workcenters. OK changes the model and tells the documents.
class CDlgWorkspace : public CDlgA
{
public:
    CDlgWorkspace();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void EditFlowRoute();
    void ChangeModel(bool flexible, EShopType shopType);

    int m_environment = 0;
    TWorkcenterArray m_order; ///< not owned
    bool m_orderEdited = false;
};
