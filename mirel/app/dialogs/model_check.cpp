#include "mirel/app/dialogs/model_check.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/dlg_invalidate.h"
#include "mirel/res/dialogs_texts.h"

namespace {

void AnnounceRemoval()
{
    App().UpdateData(kJobPool, true);
    App().UpdateModelessWindows(nullptr);
}

/// A single-operation shop has one workcenter. False when the user keeps the others.
bool DeleteExtraWorkcenters()
{
    const int extra = Workcenters().GetSize() - 1;
    if (GetShopType() != EShopType::Single || extra == 0)
        return true;
    if (CorvuGui::AfxMB2(MB_OKCANCEL, IDS_DELETE_EXTRA_WORKCENTERS, GetEnvironmentName(GetEnvironment())) !=
        IDOK)
        return false;
    // The schedules point to the machines that are about to go.
    if (!App().ClearSequences(true))
        return false;
    Workcenters().DestroyAt(1, extra);
    App().UpdateData(kMachinePark, true);
    return true;
}

bool ConfirmDegrading(const char* side, const char* detail)
{
    return App().Confirm(IDS_DEGRADE_ENVIRONMENT, kConfirmCrucial,
                         Corvu::AfxString(IDS_DEGRADE_ENVIRONMENT, side, detail));
}

} // namespace

bool ConfirmEnvironment(bool flexible, EShopType shopType)
{
    if (IsFlexibleMode() && !flexible && !ConfirmDegrading("machine", ""))
        return false;
    return shopType >= GetShopType() || ConfirmDegrading("job", " from " + GetJobKindName(GetShopType()) +
                                                                    " to " + GetJobKindName(shopType));
}

bool CheckModel()
{
    if (!HasWorkcenters())
        return false;
    FitJobsToShop();
    return DeleteExtraWorkcenters() && RepairRoutes(Jobs());
}

bool CheckRoutes(const TJobArray& jobs, TOperationArray& removed)
{
    bool askEach = true;
    bool changed = false;
    // The caller's list may be one that an update of the Job Pool empties.
    for (TJob* job : TJobArray(jobs)) {
        if (job->IsRouteValid())
            continue;
        if (askEach) {
            if (std::exchange(changed, false))
                AnnounceRemoval();
            const int answer = CDlgInvalidate(job->m_name).DoModal();
            if (answer == IDCANCEL)
                return false;
            askEach = answer != CDlgInvalidate::kOkToAll;
        }
        job->ExtractBadOperations(removed);
        changed = true;
    }
    if (changed)
        AnnounceRemoval();
    return true;
}

void RemoveInvalidJobs()
{
    if (RemoveEmptyJobs())
        AnnounceRemoval();
}

bool RepairRoutes(const TJobArray& jobs)
{
    TRemovedOperations removed;
    const bool accepted = CheckRoutes(jobs, removed);
    RemoveInvalidJobs();
    return accepted;
}
