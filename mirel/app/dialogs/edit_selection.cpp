// The data dialogs over a selection. Each function works on a copy of the selection, which an update of
// the documents may take away from the view.

#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/dlg_3_button.h"
#include "mirel/app/dialogs/dlg_add_job.h"
#include "mirel/app/dialogs/dlg_add_mch.h"
#include "mirel/app/dialogs/dlg_add_wkc.h"
#include "mirel/app/dialogs/model_check.h"

namespace {

/// Renames the workcenter with its operations. A job may already have an orphan operation of the new
/// name, and cannot keep both: the orphan goes, with the user's consent, or else the workcenter keeps its
/// old name.
void MoveOperations(TWorkcenter& workcenter, const CString& newName)
{
    TJobArray clashing;
    for (TJob* job : Jobs()) {
        const TOperation* operation = job->FindOperation(workcenter.m_name);
        if (operation && job->FindOperation(newName, operation))
            clashing.Add(job);
    }
    // Checked before the rename, while the orphan is the one whose workcenter is missing.
    if (!RepairRoutes(clashing))
        return;

    const bool used = workcenter.IsUsedByJobs();
    workcenter.Rename(newName, true);
    if (used)
        App().UpdateData(kJobPool, true);
}

void RenameWorkcenter(TWorkcenter& workcenter, const CString& newName)
{
    int answer = IDNO;
    if (EqualNoCase(workcenter.m_name, newName))
        answer = IDOK;
    else if (workcenter.IsUsedByJobs())
        answer = CDlg3Button(CDlg3Button::kRenamingWorkcenter).DoModal();

    if (answer == IDOK)
        MoveOperations(workcenter, newName);
    else if (answer == IDNO)
        workcenter.Rename(newName, false);
}

bool RunJobDialog(const TJobArray& jobs)
{
    CDlgAddJob dialog;
    for (const TJob* job : jobs)
        dialog.LoadJob(*job);
    if (dialog.DoModal() != IDOK)
        return false;
    for (TJob* job : jobs)
        dialog.SaveJob(*job);
    return true;
}

} // namespace

void CAppMirel::EditJobs(const TJobArray& selection)
{
    const TJobArray jobs = selection;
    TRemovedOperations removed;
    const bool edited = !jobs.IsEmpty() && CheckRoutes(jobs, removed) && RunJobDialog(jobs);
    RemoveInvalidJobs();
    if (edited)
        UpdateData(kJobPool, true);
}

void CAppMirel::EditWorkcenters(const TWorkcenterArray& selection)
{
    TWorkcenterArray workcenters = selection;
    if (workcenters.IsEmpty())
        return;
    CDlgAddWkc dialog;
    for (const TWorkcenter* workcenter : workcenters)
        dialog.LoadWorkcenter(*workcenter);
    if (dialog.DoModal() != IDOK)
        return;

    const CString& name = dialog.m_id.m_name;
    if (!name.IsEmpty() && name != workcenters[0]->m_name)
        RenameWorkcenter(*workcenters[0], name);
    for (TWorkcenter* workcenter : workcenters)
        dialog.SaveWorkcenter(*workcenter);
    CreateDefaultMachines();
    UpdateData(kMachinePark, true);
}

void CAppMirel::EditMachines(const TMachineArray& selection)
{
    const TMachineArray machines = selection;
    if (machines.IsEmpty())
        return;
    CDlgAddMch dialog;
    for (const TMachine* machine : machines)
        dialog.LoadMachine(*machine);
    if (dialog.DoModal() != IDOK)
        return;

    for (TMachine* machine : machines)
        dialog.SaveMachine(*machine);
    UpdateData(kMachinePark, true);
    if (GetActiveSchedule() && dialog.IsIDChanged())
        UpdateData(kSequence, true);
}
