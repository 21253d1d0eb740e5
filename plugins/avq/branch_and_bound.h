#pragma once

#include "plugins/avq/one_machine_problem.h"

#include <iosfwd>

namespace Avq {

struct TOneMachineSolution
{
    TTime value = kInfinity;
    std::vector<int> sequence; ///< positions, in processing order
};

/// Solves the problem by a branch and bound in Carlier's manner, extended for delayed precedences. When
/// its budget of 1000 nodes runs out, the result is the best sequence found until then.
TOneMachineSolution one_machine(const TOneMachineProblem& problem, std::ostream& console);

} // namespace Avq
