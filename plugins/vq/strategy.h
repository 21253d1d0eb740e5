#pragma once

#include "plugins/vq/objectives.h"

namespace Vq {

class TRandomStream;
class TTool;

/// Rates a workcenter as a bottleneck: the value of a quick schedule, which stays in the tool.
using TMeasure = double (*)(TTool& tool);

/// The measure for makespan and maximum lateness.
double MeasureForMaximum(TTool& tool);
/// The measure for the objectives that sum over the jobs.
double MeasureForSum(TTool& tool);

/// How the bottleneck is sequenced.
struct TStep
{
    /// Where a single machine's first sequence comes from.
    enum class TStart {
        Saved, ///< the tool's own, or as `SmallestDueStart` when it has none
        SmallestDueStart,
        LookAhead,
    };
    /// How that sequence is improved.
    enum class TSearch { BlockMovesUntilStuck, BlockMovesThenSwaps };
    /// The beam search for parallel machines.
    enum class TBeamKind { Plain, Improved };

    /// Replaces the tool's sequences and returns their value under the tool's objective.
    double Apply(TTool& tool, TRandomStream& random) const;

    TStart start;
    TSearch search;
    TBeamKind beam;
};

/// The parts from which the run for one objective is put together.
struct TStrategy
{
    int code; ///< the workbench's number for the objective
    const char* shortName;
    TObjectiveFunction objective;
    TMeasure measure;
    TStep step;
    TStep stepWithSetups;
};

/// Null for an objective that the solver does not support.
const TStrategy* FindStrategy(int code);

} // namespace Vq
