#pragma once

#include "plugins/vqtwt/console.h"

#include <filesystem>

namespace Vqtwt {

/// Runs the search on the folder's input.dec and parameter files, reports on the console and leaves
/// gantt, gantt_final, results and stats. Throws a TFailure when a file fails or no schedule is found.
void RunSearch(const std::filesystem::path& folder, const TConsole& console);

} // namespace Vqtwt
