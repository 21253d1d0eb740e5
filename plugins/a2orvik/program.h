#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace A2Orvik {

/// Turns AVQ's schedule in the folder into a sequence file, whose base name is the one argument. Returns
/// the exit code; a run that fails writes nothing.
int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
        std::ostream& console);

} // namespace A2Orvik
