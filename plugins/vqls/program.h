#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

namespace Vqls {

/// All that the program takes from its process.
struct TEnvironment
{
    std::filesystem::path folder; ///< holds the exchange files
    std::istream& in;             ///< untouched until the question has been printed
    std::ostream& out;
    std::ostream& error;
    std::uint32_t seed;
    std::function<std::chrono::steady_clock::time_point()> clock;
};

/// Asks for the number of runs, schedules the flexible flow shop that many times for least total weighted
/// tardiness and returns the exit code. From the first complete schedule on, _user.seq holds the best of
/// those that ended a phase.
int RunProgram(const TEnvironment& environment);

} // namespace Vqls
