#include "mirel/model/model.h"

#include "corvu/foundation/text/messages.h"
#include "mirel/res/model_texts.h"

#include <algorithm>

namespace {

struct TModelState
{
    TJobArray jobs;
    TWorkcenterArray workcenters;
    TScheduleArray schedules;
    EShopType shopType = EShopType::Job;
    bool flexible = true;
    int simplifiedObjective = 0;
    TAtcsParameters atcs;
    int defaultRunningTime = 0;
};

/// Never destroyed, so that whatever is torn down at exit may still use it.
TModelState& State()
{
    static TModelState* const state = new TModelState;
    return *state;
}

/// Numbers the elements from 0 behind the prefix; outside the simplified-names mode clears the names.
template <class TList>
void UpdateGenericNames(TList& list, const char* prefix)
{
    for (int i = 0; i < list.GetSize(); ++i)
        list[i]->m_genericName = GetSimplifiedNames() ? prefix + PadNumber(i, 3) : CString();
}

} // namespace

TJobArray& Jobs()
{
    return State().jobs;
}

TWorkcenterArray& Workcenters()
{
    return State().workcenters;
}

TScheduleArray& Schedules()
{
    return State().schedules;
}

void ResetModel()
{
    Schedules().DestroyAll();
    Jobs().DestroyAll();
    Workcenters().DestroyAll();
    State() = TModelState();
}

EShopType GetShopType()
{
    return State().shopType;
}

void SetShopType(EShopType type)
{
    if (type == GetShopType())
        return;
    State().shopType = type;
    FitJobsToShop();
}

CString GetJobKindName(EShopType type)
{
    return Corvu::AfxString(IDS_JOB_KIND_SINGLE + unsigned(type));
}

void FitJobsToShop()
{
    if (!HasWorkcenters())
        return;
    for (TJob* job : Jobs())
        job->FitToShop();
}

bool RemoveEmptyJobs()
{
    const int count = Jobs().GetSize();
    for (int i = count - 1; i >= 0; --i) {
        if (Jobs()[i]->GetTotalProcessingTime() == 0)
            Jobs().DestroyAt(i, 1);
    }
    return Jobs().GetSize() < count;
}

bool AnyJobHasDueDate()
{
    return std::ranges::any_of(Jobs(), [](const TJob* job) { return job->m_due > 0; });
}

bool IsFlexibleMode()
{
    return State().flexible;
}

void SetFlexibleMode(bool flexible)
{
    if (flexible == IsFlexibleMode())
        return;
    for (TWorkcenter* workcenter : Workcenters())
        workcenter->m_machines.DestroyAll();
    State().flexible = flexible;
    CreateDefaultMachines();
}

CString GetMachineKindName(bool flexible)
{
    return Corvu::AfxString(flexible ? IDS_MACHINE_KIND_FLEXIBLE : IDS_MACHINE_KIND_ORDINARY);
}

void CreateDefaultMachines()
{
    for (TWorkcenter* workcenter : Workcenters()) {
        if (!IsFlexibleMode() || workcenter->m_machines.IsEmpty())
            workcenter->CreateDefaultMachine();
    }
}

bool HasWorkcenters()
{
    return !Workcenters().IsEmpty();
}

int TotalMachineCount()
{
    int count = 0;
    for (const TWorkcenter* workcenter : Workcenters())
        count += workcenter->m_machines.GetSize();
    return count;
}

bool AnySetupTimes()
{
    return std::ranges::any_of(
        Workcenters(), [](const TWorkcenter* workcenter) { return workcenter->m_setups.GetDimension() > 0; });
}

bool AnyAvailabilityDates()
{
    const auto startsLate = [](const TMachine* machine) { return machine->m_release > 0; };
    return std::ranges::any_of(Workcenters(), [&](const TWorkcenter* workcenter) {
        return std::ranges::any_of(workcenter->m_machines, startsLate);
    });
}

int GetEnvironment()
{
    return 2 * int(GetShopType()) + (IsFlexibleMode() ? 1 : 0);
}

CString GetEnvironmentName(int environment)
{
    return Corvu::AfxString(IDS_ENVIRONMENT_SINGLE_MACHINE + unsigned(environment));
}

int GetSimplifiedNames()
{
    return State().simplifiedObjective;
}

void SetSimplifiedNames(int objective)
{
    if (objective == GetSimplifiedNames())
        return;
    State().simplifiedObjective = objective;
    UpdateGenericNames(Jobs(), "Job");
    UpdateGenericNames(Workcenters(), "Wkc");
    for (TWorkcenter* workcenter : Workcenters())
        UpdateGenericNames(workcenter->m_machines, workcenter->m_genericName + ".");
}

TAtcsParameters& AtcsParameters()
{
    return State().atcs;
}

int GetDefaultRunningTime()
{
    return State().defaultRunningTime;
}

void SetDefaultRunningTime(int seconds)
{
    State().defaultRunningTime = seconds;
}
