#pragma once

#include "plugins/quarry/shop.h"

#include <filesystem>

namespace Quarry {

struct TObjective;

/// Reads the folder's machine park and job pool, which must be in the simplified format. Throws a
/// CException when they cannot be read or hold a shop that Quarry does not handle.
TShop ReadShop(const std::filesystem::path& folder);

/// Replaces the folder's sequence file in one step: whenever the program is ended, the file is complete.
void WriteSequences(const std::filesystem::path& folder, const TObjective& objective,
                    const TSequences& sequences);

} // namespace Quarry
