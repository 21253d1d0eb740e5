#pragma once

#include "plugins/avq/branch_and_bound.h"

namespace Avq {

/// Solves the problem so that each operation completes by its deadline (given by position, none negative).
/// Where that cannot be done, the sequence is the least late one and its value lies far above the usual
/// ones, which makes the machine the bottleneck.
TOneMachineSolution one_machine_deadlines(const TOneMachineProblem& problem,
                                          const std::vector<TTime>& deadlines, std::ostream& console);

} // namespace Avq
