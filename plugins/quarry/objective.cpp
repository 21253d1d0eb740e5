#include "plugins/quarry/objective.h"

namespace Quarry {

namespace {

constexpr TObjective kObjectives[] = {
    {kMakespan, "Makespan", "Cmax", false, false},
    {kTotalFlowTime, "Total Flow Time", "sum(C)", false, false},
    {kTotalTardiness, "Total Tardiness", "sum(T)", false, true},
    {kTotalWeightedFlowTime, "Total Weighted Flow Time", "sum(wC)", true, false},
    {kTotalWeightedTardiness, "Total Weighted Tardiness", "sum(wT)", true, true},
};

} // namespace

void TObjective::Prepare(TShop& shop) const
{
    for (TJob& job : shop.jobs) {
        if (!usesWeights)
            job.weight = 1;
        if (!usesDueDates)
            job.due = 0;
    }
}

const TObjective* FindObjective(int code)
{
    for (const TObjective& objective : kObjectives) {
        if (objective.code == code)
            return &objective;
    }
    return nullptr;
}

} // namespace Quarry
