#pragma once

#include "plugins/quarry/shop.h"

namespace Quarry {

/// The workbench's codes of the objectives that Quarry can minimise.
enum EObjectiveCode {
    kMakespan = 1,
    kTotalFlowTime = 4,
    kTotalTardiness = 5,
    kTotalWeightedFlowTime = 6,
    kTotalWeightedTardiness = 7,
};

/// To the search, every objective is the jobs' weighted tardiness, summed or at its largest; the objectives
/// differ in whether weights and due dates count.
struct TObjective
{
    EObjectiveCode code;
    const char* title;     ///< on the console
    const char* shortName; ///< in the schedule's name
    bool usesWeights;
    bool usesDueDates;

    bool IsMaximum() const { return code == kMakespan; }

    /// Sets the weights to 1 and the due dates to 0 where they do not count.
    void Prepare(TShop& shop) const;
};

/// Null for a code that Quarry does not support.
const TObjective* FindObjective(int code);

} // namespace Quarry
