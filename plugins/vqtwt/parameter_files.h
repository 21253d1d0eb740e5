#pragma once

#include "plugins/vqtwt/parameters.h"

#include <filesystem>

namespace Vqtwt {

/// Writes par_heu, par_rest and par_gen with the settings for a shop of so many machines.
void WriteParameterFiles(const std::filesystem::path& folder, int machineCount);

// The readers throw a TFailure for a missing file, a wrong header, a missing value or one out of range.

/// Checks par_gen and returns the name of the heuristic file that it selects.
const char* ReadGeneralFile(const std::filesystem::path& folder);

/// Takes K and the slack from par_rest.
void ReadRestFile(const std::filesystem::path& folder, TParameters& parameters);

/// Takes the clusters and the branching settings from the heuristic file.
void ReadHeuristicFile(const std::filesystem::path& path, TParameters& parameters);

} // namespace Vqtwt
