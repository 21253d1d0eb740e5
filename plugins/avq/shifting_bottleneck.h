#pragma once

#include "plugins/avq/graph.h"

namespace Avq {

class TRandom;

struct TResult
{
    TSchedule schedule;
    TTime makespan = 0;
    TTime maxTardiness = 0;
};

/// The shifting-bottleneck procedure for the maximum tardiness and, where all due dates can be met, the
/// makespan: fixes the machine with the worst one-machine problem, improves the machines fixed so far by
/// the tree search, and so on until none is left. Prints its progress.
TResult VQD_GLS1(const TInstance& instance, TRandom& random, std::ostream& console);

} // namespace Avq
