#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct TProgramResult
{
    int exitCode = 0;   ///< 128 + n after death by signal n
    std::string output; ///< standard output and error, interleaved
};

/// The path of a delivered program, such as "Quarry".
std::string ProgramPath(const std::string& name);

/// The path of a file of the source tree, such as "examples/bakery.job".
std::string SourcePath(const std::string& name);

/// Runs a program to its end in the folder, without a terminal, on the given standard input.
TProgramResult RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                          const std::string& input = {});

} // namespace Testing
