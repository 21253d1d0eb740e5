#pragma once

#include "plugins/vqls/shop.h"

#include <iosfwd>

namespace Vqls {

class TRandom;

/// Exchanges neighbours on the critical paths of the tardy jobs, in descents with random walks between
/// them. Returns the best schedule met, which is the start unless another is strictly better.
/// No job changes its machine.
TSchedule SearchLocally(const TShop& shop, const std::vector<TStageSequences>& start, TRandom& random,
                        std::ostream& out);

} // namespace Vqls
