#pragma once

#include "plugins/quarry/shop.h"

namespace Quarry {

/// The schedule in which a free machine at once takes the waiting operation with the smallest processing
/// time per weight. Throws CInvalidArgException on a job without operations or an unknown workcenter.
TSequences build_start_schedule(const TShop& shop);

} // namespace Quarry
