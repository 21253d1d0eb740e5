#pragma once

#include "plugins/quarry/environment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quarry {

/// Schedules the folder's exchange files and returns the exit code. The arguments, both optional, are the
/// objective's code and the time limit in seconds. Input that cannot be used throws a CException.
int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
        const TEnvironment& environment);

} // namespace Quarry
