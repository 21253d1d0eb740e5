#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Orvik2A {

/// Turns the folder's job file, whose base name is the one argument, into AVQ's instance file and the two
/// mapping files. Returns the exit code.
int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
        std::ostream& console);

} // namespace Orvik2A
