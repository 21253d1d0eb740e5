#pragma once

#include "plugins/vqtwt/shop.h"

#include <filesystem>

namespace Vqtwt {

/// Reads _user.job and _user.mch, which must be in the simplified format.
/// Throws a TFailure for a shop that is malformed or beyond the limits.
TShop ReadExchangeFiles(const std::filesystem::path& folder);

/// Writes _user.seq from the job numbers of each machine in processing order.
void WriteSequenceFile(const std::filesystem::path& folder, const std::vector<std::vector<int>>& jobOrders);

} // namespace Vqtwt
