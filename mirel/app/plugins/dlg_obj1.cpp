#include "mirel/app/plugins/dlg_obj1.h"

#include "corvu/gui/dialogs/int_data_units.h"
#include "mirel/app/plugins/plugin_control_ids.h"
#include "mirel/model/objective.h"
#include "mirel/model/plugin.h"

#include "ui_run_objective.h"

using namespace CorvuGui;

CDlgObj1::CDlgObj1(const TPlugin& plugin) : CDlgA(Form<Ui::RunObjectiveForm>())
{
    m_section = "Heuristics";
    AddDU<TRadDataUnit>("Objective", IDC_PLUG_FIRST_OBJECTIVE, m_objective, plugin.m_chosenObjective, 0,
                        kObjectiveCount);
    AddDU<TIntDataUnit>("", IDC_PLUG_TIME_LIMIT, m_timeLimit, plugin.m_timeLimit, 0, 1, kMaxTimeLimit);
    if (m_objective < kMakespan || m_objective >= kObjectiveCount || !plugin.SupportsObjective(m_objective))
        m_objective = plugin.m_chosenObjective;

    SetObjectiveLabels();
    for (int objective = 0; objective < kObjectiveCount; ++objective)
        EnableDlgItem(IDC_PLUG_FIRST_OBJECTIVE + objective, plugin.SupportsObjective(objective));
    EnableDlgItems({IDC_PLUG_LIMIT_LABEL, IDC_PLUG_TIME_LIMIT, IDC_PLUG_SECONDS_LABEL}, plugin.m_prompt);
    GotoDlgItem(IDC_PLUG_FIRST_OBJECTIVE + m_objective);
}
