#pragma once

#include "plugins/vqtwt/console.h"
#include "plugins/vqtwt/parameters.h"
#include "plugins/vqtwt/shop.h"

namespace Vqtwt {

/// The best complete schedule of a search.
struct TTwtBest
{
    TValue value = kNone;                    ///< kNone when the search found no schedule
    std::vector<std::vector<int>> sequences; ///< for each machine, as TTwtGraph::FixSequence takes it
    std::int64_t seconds = 0;                ///< the console's clock when it was found; 0 for one machine
};

/// The shifting-bottleneck search: fixes one cluster after another, the most harmful ones first and in
/// several orders, and solves the fixed ones again after each step. Uses no random numbers.
TTwtBest SearchSchedule(const TShop& shop, const TParameters& parameters, const TConsole& console);

} // namespace Vqtwt
