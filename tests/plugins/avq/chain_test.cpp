#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AvqChain : public testing::Test
{
protected:
    TProgramResult RunChain() const
    {
        return RunProgram({ProgramPath("RunAVQ"), "2", "60"}, m_folder.Path());
    }

    /// Runs the chain, which must deliver a valid schedule without a complaint, and returns its output.
    std::string Solve(const TShop& shop)
    {
        WriteExchangeFiles(shop, kObjectiveMaxTardiness, m_folder.Path());
        const TProgramResult run = RunChain();
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, Not(ContainsRegex("Error|Cycle|More r|Problem \n|No successor")));
        m_result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(m_result.IsValid()) << m_result.errors;
        return run.output;
    }

    TScratchFolder m_folder;
    TSolverResult m_result;
};

TEST_F(AvqChain, FindsTheOptimumOfASmallShop)
{
    const std::string output = Solve(SmallJobShop());
    EXPECT_THAT(output, HasSubstr("Problem = 1 \nJobs: 4 Machines: 3\n"));
    EXPECT_THAT(output, HasSubstr("Max Lateness=4\n"));
    EXPECT_THAT(output, HasSubstr("Feasible problems VQD_GLS1 = 0 \n"));
    EXPECT_EQ(m_result.Value(kObjectiveMaxTardiness), 4);
    EXPECT_THAT(m_folder.Read("_user.seq"), StartsWith("Schedule: TARN\nMachine: \tWkc000\n\tOper:\t\tJob"));
    EXPECT_THAT(m_folder.Read("data.in"), HasSubstr("\n3\n1\t3\t0\t14\n"));
}

TEST_F(AvqChain, TakesDueDateZeroForNone)
{
    TShop shop = SmallJobShop();
    shop.jobs[0].due = 0;
    EXPECT_THAT(Solve(shop), HasSubstr("Max Lateness=2\n"));

    for (TShopJob& job : shop.jobs)
        job.due = 0;
    const std::string output = Solve(shop);
    EXPECT_THAT(output, HasSubstr("Machines: 3\nBottleneck machine = 3 , makespan = 18 \n "));
    EXPECT_THAT(output, HasSubstr("Makespan=18, Max Lateness=0\n"));
    EXPECT_THAT(output, HasSubstr("Feasible problems VQD_GLS1 = 1 \n"));

    // Where some jobs have no due date, the others' due-date tails reckon from the latest real due date.
    shop = RandomShop({.seed = 9, .jobs = 7, .workcenters = 3});
    for (std::size_t job = 0; job < shop.jobs.size(); job += 3)
        shop.jobs[job].due = 0;
    EXPECT_THAT(Solve(shop), HasSubstr("Makespan=83, Max Lateness=11\n"));
}

TEST_F(AvqChain, BeatsTheRulesAndRepeatsItself)
{
    const TShop shop = RandomShop({.jobs = 10, .workcenters = 6, .maxTime = 99, .releases = true});
    const std::string output = Solve(shop);
    const std::int64_t tardiness = m_result.Value(kObjectiveMaxTardiness);
    EXPECT_THAT(output, HasSubstr("Max Lateness=" + std::to_string(tardiness) + "\n"));
    EXPECT_LT(tardiness, BestRuleValue(shop, kObjectiveMaxTardiness));

    const std::string sequences = m_folder.Read("_user.seq");
    EXPECT_EQ(Solve(shop), output);
    EXPECT_EQ(m_folder.Read("_user.seq"), sequences);
}

// Shops on which the tree search decides the result: a shallower or narrower tree, children taken in
// another order, a search steered elsewhere after a move for the worse, another pool or another bound to
// stop at each change some of these values. The last rows add what only some shops show: the depths of
// the tree where the number of operations is a power of two (or one or two short of one), the generator's
// seed where no job has a due date (the 10 x 4 shop comes out otherwise under every other seed tried), how
// often the deadline mode tightens the tails before it bisects, and the node budget of the one-machine
// search, which the machines of the 54 x 6 shop run into. The values are those of today's runs.
TEST_F(AvqChain, KeepsTheResultsOfItsTreeSearch)
{
    constexpr int kNoDueDates = -1;
    struct TCase
    {
        TRandomShopOptions shop;
        int dueSlack; ///< added to every due date
        std::int64_t makespan;
        std::int64_t maxTardiness;
    };
    const TCase cases[] = {
        {{.seed = 1, .jobs = 10, .workcenters = 10, .maxTime = 9}, 0, 93, 27},
        {{.seed = 4, .jobs = 10, .workcenters = 10, .maxTime = 9, .releases = true}, 0, 103, 23},
        {{.seed = 2, .jobs = 20, .workcenters = 10, .maxTime = 9, .releases = true}, 0, 157, 46},
        {{.seed = 4, .jobs = 20, .workcenters = 10, .maxTime = 9, .releases = true}, 0, 169, 53},
        {{.seed = 6, .jobs = 20, .workcenters = 10, .maxTime = 9, .releases = true}, 0, 139, 36},
        {{.seed = 3, .jobs = 12, .workcenters = 6, .maxTime = 20}, 200, 135, 0},
        {{.seed = 4, .jobs = 20, .workcenters = 10, .maxTime = 9, .releases = true}, 90, 140, 0},
        {{.seed = 3, .jobs = 20, .workcenters = 10, .maxTime = 9}, kNoDueDates, 119, 0},
        {{.seed = 4, .jobs = 20, .workcenters = 10, .maxTime = 9, .releases = true}, kNoDueDates, 140, 0},
        {{.seed = 2, .jobs = 8, .workcenters = 8, .maxTime = 9}, kNoDueDates, 61, 0},
        {{.seed = 3, .jobs = 8, .workcenters = 8, .maxTime = 9}, kNoDueDates, 69, 0},
        {{.seed = 18, .jobs = 10, .workcenters = 4, .maxTime = 9, .releases = true}, kNoDueDates, 55, 0},
        {{.seed = 9, .jobs = 7, .workcenters = 9, .maxTime = 9, .releases = true}, 0, 87, 21},
        {{.seed = 119, .jobs = 10, .workcenters = 3, .maxTime = 9, .releases = true}, 20, 61, 0},
        {{.seed = 17, .jobs = 10, .workcenters = 10, .maxTime = 9, .releases = true}, 0, 111, 36},
        {{.seed = 22, .jobs = 6, .workcenters = 5, .maxTime = 9}, 10, 40, 1},
        {{.seed = 44, .jobs = 8, .workcenters = 4, .maxTime = 9, .releases = true}, 10, 62, 7},
        {{.seed = 33, .jobs = 54, .workcenters = 6, .maxTime = 99, .releases = true}, 0, 3273, 1207},
    };
    for (const TCase& expected : cases) {
        SCOPED_TRACE(testing::Message()
                     << expected.shop.jobs << " x " << expected.shop.workcenters << ", seed "
                     << expected.shop.seed << ", slack " << expected.dueSlack);
        TShop shop = RandomShop(expected.shop);
        for (TShopJob& job : shop.jobs)
            job.due = expected.dueSlack == kNoDueDates ? 0 : job.due + expected.dueSlack;
        const std::string output = Solve(shop);
        EXPECT_THAT(output, HasSubstr("Makespan=" + std::to_string(expected.makespan) +
                                      ", Max Lateness=" + std::to_string(expected.maxTardiness) + "\n"));
        EXPECT_EQ(m_result.Value(kObjectiveMakespan), expected.makespan);
        if (expected.dueSlack != kNoDueDates) {
            EXPECT_EQ(m_result.Value(kObjectiveMaxTardiness), expected.maxTardiness);
        }
    }
}

TEST_F(AvqChain, CopesWithReleaseDatesMixedDueDatesAndZeroTimes)
{
    const std::pair<int, int> sizes[] = {{1, 2}, {3, 19}, {54, 2}, {30, 3}, {6, 5}, {8, 4}, {7, 7}, {12, 5}};
    unsigned seed = 0;
    for (const auto& [jobs, workcenters] : sizes) {
        SCOPED_TRACE(testing::Message() << jobs << " x " << workcenters);
        ++seed;
        TShop shop = RandomShop({.seed = seed,
                                 .jobs = jobs,
                                 .workcenters = workcenters,
                                 .maxTime = 9999,
                                 .releases = true,
                                 .partialRoutes = seed % 2 == 1});
        for (TShopJob& job : shop.jobs) {
            job.due = job.due % 3 == 0 ? 0 : std::min(job.due, 9999 * static_cast<int>(seed));
            for (TShopOperation& operation : job.route)
                operation.time = operation.time % 3 == 0 ? 0 : operation.time;
        }
        const std::string output = Solve(shop);
        EXPECT_THAT(output,
                    HasSubstr("Makespan=" + std::to_string(m_result.Value(kObjectiveMakespan)) + ","));
    }

    EXPECT_THAT(Solve({.jobs = {{0, 0, 1, {{0, 0}, {1, 0}}}, {0, 0, 1, {{1, 0}, {0, 0}}}}}),
                HasSubstr("Makespan=0,"));

    // Times near the limit, where the values of the tree search pass 2^31 - 1.
    TShop large = RandomShop({.seed = 36, .jobs = 5, .workcenters = 2, .maxTime = 9});
    int total = 0;
    for (const TShopJob& job : large.jobs) {
        for (const TShopOperation& operation : job.route)
            total += operation.time;
    }
    const int scale = 2'000'000'000 / total;
    for (TShopJob& job : large.jobs) {
        job.due = job.due * scale + 1;
        for (TShopOperation& operation : job.route)
            operation.time *= scale;
    }
    EXPECT_THAT(Solve(large), HasSubstr("Makespan=1611111095, Max Lateness=666666659\n"));
}

TEST_F(AvqChain, DeliversNothingFromTheFilesOfAnEarlierRun)
{
    const std::pair<TShop, const char*> cases[] = {
        {RandomShop({.jobs = 55}), "Too many jobs: the limit is 54!\n"},
        {RandomShop({.workcenters = 20}), "Too many machines: the limit is 19!\n"},
        {TShop{.workcenters = {{}, {}}}, "there are no jobs"},
    };
    for (const auto& [shop, message] : cases) {
        Solve(SmallJobShop());
        WriteExchangeFiles(shop, kObjectiveMaxTardiness, m_folder.Path());
        const TProgramResult run = RunChain();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.output, HasSubstr(message));
        EXPECT_FALSE(m_folder.Has("_user.seq"));
    }
}

TEST_F(AvqChain, RunsFromAFolderWithBlanksInItsPath)
{
    const std::filesystem::path programs = m_folder.Path() / "my solvers";
    std::filesystem::create_directory(programs);
    for (const char* name : {"RunAVQ", "Orvik2A", "AVQ", "A2Orvik"})
        std::filesystem::create_symlink(ProgramPath(name), programs / name);

    WriteExchangeFiles(SmallJobShop(), kObjectiveMaxTardiness, m_folder.Path());
    EXPECT_EQ(RunProgram({programs / "RunAVQ"}, m_folder.Path()).exitCode, 0);
    EXPECT_TRUE(m_folder.Has("_user.seq"));
}

} // namespace
