#pragma once

#include "plugins/vq/arrays.h"

namespace Vq {

/// How the jobs fare under a schedule. Each array has one element for each job.
struct TOutcome
{
    int JobCount() const { return completions.Size(); }

    TArrayF dueDates;
    TArrayF completions;
    TArrayF weights;
    TArrayF earlyWeights;
};

/// A value to be made small.
using TObjectiveFunction = double (*)(const TOutcome&);

double Makespan(const TOutcome& outcome);
/// The largest weighted lateness, but never below 0.
double MaximumLateness(const TOutcome& outcome);
double WeightedCompletion(const TOutcome& outcome);
/// An early job counts, negatively, with its early weight.
double WeightedTardiness(const TOutcome& outcome);

} // namespace Vq
