#include "mirel/app/dialogs/dlg_parameter.h"

#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/dialogs/control_ids.h"
#include "ui_parameter.h"

using namespace CorvuGui;

CDlgParameter::CDlgParameter() : CDlgA(Form<Ui::ParameterForm>())
{
    m_section = "Heuristics";
    AddDU<TDblDataUnit>("K1", IDC_K1, m_k1, 1, 0, 1e-5, 1e5);
    AddDU<TDblDataUnit>("K2", IDC_K2, m_k2, 1, 0, 1e-6, 1e6);
}

void CDlgParameter::OnInitDialog()
{
    CDlgA::OnInitDialog();
    GotoDlgItem(IDC_K1);
}
