#pragma once

#include "platform/cstring.h"

/// The indices of a schedule's values. From `kMakespan` on they are also the objective codes of the
/// plug-ins' command line, and bit numbers in masks of objectives.
enum EObjective : int {
    kRunningTime,
    kMakespan,
    kMaxTardiness,
    kLateJobs,
    kTotalFlowTime,
    kTotalTardiness,
    kTotalWeightedFlowTime,
    kTotalWeightedTardiness,
};

inline constexpr int kObjectiveCount = kTotalWeightedTardiness + 1;

CString GetObjectiveName(int objective);

constexpr bool IsWeightedObjective(int objective)
{
    return objective >= kTotalWeightedFlowTime;
}

constexpr bool IsMaxObjective(int objective)
{
    return objective == kMakespan || objective == kMaxTardiness;
}

/// The running time is neither a sum nor a maximum.
constexpr bool IsSumObjective(int objective)
{
    return objective != kRunningTime && !IsMaxObjective(objective);
}
