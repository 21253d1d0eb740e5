#pragma once

#include "plugins/avq/times.h"

#include <iosfwd>

namespace Avq {

class TGraph;
class TRandom;

struct TSearchLimits
{
    int budget = 0;       ///< the number of trees to grow for one threshold
    TTime lowerBound = 0; ///< a value that cannot be beaten
    int poolDepth = 0;    ///< schedules from this depth on may become the next tree's root
    int maxDepth = 0;
};

/// Improves the sequenced machines by a guided local search that grows trees of moves on the critical
/// path. It minimises the graph's value under the threshold; whenever it gets down to the threshold, all due
/// dates are met, and it goes on for a smaller makespan. Leaves the best schedule in the graph, evaluated
/// without due-date tails.
void tree_search(TGraph& graph, TTime threshold, const TSearchLimits& limits, TRandom& random,
                 std::ostream& console);

} // namespace Avq
