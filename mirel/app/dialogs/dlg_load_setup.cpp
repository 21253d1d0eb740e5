#include "mirel/app/dialogs/dlg_load_setup.h"

#include "mirel/app/dialogs/control_ids.h"
#include "mirel/model/model.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_load_setup.h"

#include <algorithm>

CDlgLoadSetup::CDlgLoadSetup() : CDlgLoadRS(CorvuGui::Form<Ui::LoadSetupForm>(), IDC_WORKCENTER) {}

void CDlgLoadSetup::OnInitDialog()
{
    CDlgLoadRS::OnInitDialog();
    if (m_list.count() == 0) {
        CorvuGui::AfxMB(IDS_NO_SETUPS_TO_LOAD);
        EndDialog(IDCANCEL);
    }
}

void CDlgLoadSetup::Fill()
{
    m_list.clear();
    std::vector<TSetupMatrix> listed;
    for (const TWorkcenter* workcenter : Workcenters()) {
        const TSetupMatrix& matrix = workcenter->m_setups;
        if (matrix.GetDimension() == 0 ||
            (m_noDuplicates && std::ranges::find(listed, matrix) != listed.end()))
            continue;
        m_list.AddItemData(workcenter->m_name, reinterpret_cast<quintptr>(workcenter));
        listed.push_back(matrix);
    }
    SelectCurrent();
}

void CDlgLoadSetup::TakeSelection()
{
    const auto* workcenter = m_list.GetSingleData<TWorkcenter>();
    m_matrix = workcenter ? workcenter->m_setups : TSetupMatrix();
}

void CDlgLoadSetup::SelectCurrent()
{
    SelectLast([this](int item) { return m_list.GetItemPtr<TWorkcenter>(item)->m_setups == m_matrix; });
}
