#pragma once

#include "corvu/foundation/math/random.h"
#include "plugins/quarry/program.h"
#include "tests/support/finished_within.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

/// Runs Quarry in a scratch folder with a fixed seed, on a clock that gains a step whenever it is read, so
/// that a run repeats exactly.
class TQuarryRun : public testing::Test
{
protected:
    /// Solves for the objective within the seconds of the stepped clock. The schedule must be valid.
    /// Returns the console's text.
    std::string Solve(const TShop& shop, int objective, int seconds = 1)
    {
        return Solve(shop, objective, {std::to_string(objective), std::to_string(seconds)});
    }

    /// The same with the program's arguments as they stand.
    std::string Solve(const TShop& shop, int objective, const std::vector<std::string>& arguments)
    {
        WriteExchangeFiles(shop, m_weightsInFiles ? kObjectiveWeightedTardiness : objective, m_folder.Path());
        std::ostringstream console;
        CorvuMath::TRandom random(m_seed);
        std::chrono::steady_clock::time_point now;
        // A search that never ends, such as a descent that takes equal values, fails at once.
        EXPECT_EQ(FinishedWithin(4,
                                 [&] {
                                     return Quarry::Run(
                                         arguments, m_folder.Path(),
                                         {console, random, [&] { return now += m_clockStep; }});
                                 }),
                  0);
        m_randomState = random.GetSeed();
        m_result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(m_result.IsValid()) << m_result.errors;
        return console.str();
    }

    /// The value on the last line of the console's text that reports one.
    static std::int64_t LastValue(const std::string& output)
    {
        return std::stoll(output.substr(output.rfind(": ") + 2));
    }

    /// Whether the job file carries the shop's weights whatever the objective, as one that the workbench
    /// did not write may. The workbench writes weights of 1 unless the objective is weighted.
    bool m_weightsInFiles = false;
    TScratchFolder m_folder;
    std::int32_t m_seed = 12345;
    std::chrono::steady_clock::duration m_clockStep = std::chrono::milliseconds(1);
    std::int32_t m_randomState = 0; ///< after the run, which it tells apart from a longer or a shorter one
    TSolverResult m_result;
};

} // namespace Testing
