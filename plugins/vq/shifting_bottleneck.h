#pragma once

#include "plugins/vq/lists.h"
#include "plugins/vq/objectives.h"
#include "plugins/vq/phase.h"

#include <functional>

namespace Vq {

class TProblem;
class TTool;
class TWorkcenter;
struct TStrategy;

/// Replaces the sequences of a tool and returns their value.
using TStepFunction = std::function<double(TTool&)>;

/// Fixes sequences for all workcenters of the problem, each time for the one that looks worst, and
/// revisits the earlier ones as it goes.
void ShiftBottlenecks(TProblem& problem, const TStrategy& strategy, bool hasSetups,
                      const TPhaseCallback& onPhase);

/// Sequences anew the four workcenters that were fixed before the last one, the latest first, and keeps
/// each result that is strictly better. `fixed` is in the order of fixing.
void LocalReoptimise(TProblem& problem, const TStackP<const TWorkcenter>& fixed, const TStepFunction& step,
                     TObjectiveFunction objective);

/// The same for all workcenters but the last one.
void GlobalReoptimise(TProblem& problem, const TStackP<const TWorkcenter>& fixed, const TStepFunction& step,
                      TObjectiveFunction objective);

} // namespace Vq
