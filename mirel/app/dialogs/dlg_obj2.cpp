#include "mirel/app/dialogs/dlg_obj2.h"

#include "corvu/gui/dialogs/data_units.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/model/objective.h"
#include "mirel/res/dialogs_texts.h"
#include "ui_multi_objectives.h"

using namespace CorvuGui;

CDlgObj2::CDlgObj2(int mask) : CDlgA(Form<Ui::MultiObjectivesForm>())
{
    AddDU<TMskDataUnit>("", IDC_FIRST_OBJECTIVE, m_mask, mask, 0, kObjectiveCount, IDS_SELECT_AN_OBJECTIVE);
}

void CDlgObj2::OnInitDialog()
{
    CDlgA::OnInitDialog();
    SetObjectiveLabels();
}
