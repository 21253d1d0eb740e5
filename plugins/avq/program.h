#pragma once

#include <filesystem>
#include <iosfwd>

namespace Avq {

/// Schedules the folder's instance file into its schedule file and returns the exit code. A run that fails
/// after opening the instance leaves the schedule file empty.
int Run(const std::filesystem::path& folder, std::ostream& console);

} // namespace Avq
