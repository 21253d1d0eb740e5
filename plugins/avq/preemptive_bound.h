#pragma once

#include "plugins/avq/one_machine_problem.h"

namespace Avq {

/// The optimal value when operations may be interrupted and the constraints are ignored: a lower bound on
/// every sequence. The problem must not be empty.
TTime PreemptiveBound(const TOneMachineProblem& problem);

} // namespace Avq
