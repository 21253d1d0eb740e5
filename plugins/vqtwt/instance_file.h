#pragma once

#include "plugins/vqtwt/shop.h"

#include <filesystem>

namespace Vqtwt {

/// Writes input.dec, the shop as the search reads it.
void WriteInstanceFile(const std::filesystem::path& folder, const TShop& shop);

/// Reads input.dec. A job may carry, in place of a due date, a factor on its earliest completion.
TShop ReadInstanceFile(const std::filesystem::path& folder);

} // namespace Vqtwt
