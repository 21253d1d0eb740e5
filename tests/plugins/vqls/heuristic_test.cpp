#include "plugins/vqls/decomposition.h"
#include "plugins/vqls/local_search.h"
#include "plugins/vqls/random.h"
#include "plugins/vqls/stage_solver.h"
#include "tests/plugins/vqls/watchdog.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Vqls {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Jobs that are hardly on time even when they never wait.
TShop TightShop(TRandom& random, int jobCount, const std::vector<int>& machineCounts)
{
    TShop shop{machineCounts, std::vector<TJob>(jobCount)};
    for (TJob& job : shop.jobs) {
        job.release = random.Uniform(0, 20);
        job.due = job.release + random.Uniform(-5, 10);
        job.weight = random.Uniform(1, 5);
        for (int stage = 0; stage < shop.StageCount(); ++stage)
            job.due += job.times.emplace_back(random.Uniform(1, 40));
    }
    return shop;
}

/// A stage whose jobs may miss their local due dates even when they start at once. Shops never ask that of
/// the stage solver, since a job's local due dates are never before its earliest completion.
TStageProblem LateStage(TRandom& random, int jobCount, int machineCount)
{
    std::vector<TStageJob> jobs;
    for (int job = 0; job < jobCount; ++job) {
        const TValue head = random.Uniform(0, 20);
        const TValue time = random.Uniform(1, 40);
        jobs.push_back({random.Uniform(1, 5), head, time, {{job, head + random.Uniform(-10, 30)}}});
    }
    return {machineCount, std::move(jobs)};
}

TValue ValueOf(const TShop& shop, const TSchedule& schedule)
{
    TFfsGraph graph(shop);
    for (int stage = 0; stage < shop.StageCount(); ++stage)
        graph.Fix(stage, schedule.stages[stage]);
    return graph.TotalWeightedTardiness();
}

TEST(VqlsRandom, IsTheMinimalStandardAndNeverSticksAtZero)
{
    for (const std::uint32_t seed : {1U, 0U, 2147483647U}) {
        TRandom random(seed);
        for (int draw = 1; draw < 10000; ++draw)
            random.Draw();
        EXPECT_EQ(random.Draw(), 1043618065 * 4.656612875e-10);
    }
}

TEST(VqlsGraph, PassesDueDatesBackThroughFixedStages)
{
    const TShop shop{{1, 1, 1}, {{1, 5, 2, {2, 3, 4}}, {0, 99999, 1, {5, 1, 2}}}};
    TFfsGraph graph(shop);
    graph.Fix(0, {{1, 0}});
    graph.Fix(2, {{0, 1}});
    EXPECT_EQ(graph.TotalWeightedTardiness(), 2 * (14 - 5));

    // The first job is late already, so it asks for its completion at 14 and not for its due date.
    EXPECT_THAT(graph.StageProblem(1).Jobs(),
                ElementsAre(FieldsAre(2, 7, 3, ElementsAre(FieldsAre(0, 10), FieldsAre(1, 99993))),
                            FieldsAre(1, 5, 1, ElementsAre(FieldsAre(1, 99997)))));
    // A due date of 99999 is a due date like any other.
    EXPECT_THAT(graph.StageProblem(2).Jobs(),
                ElementsAre(FieldsAre(2, 10, 4, ElementsAre(FieldsAre(0, 14))),
                            FieldsAre(1, 6, 2, ElementsAre(FieldsAre(1, 99999)))));
}

TEST(VqlsStageProblem, ChargesAJobAtItsOwnWeightAndKeepsTheFirstOfEqualChanges)
{
    const TStageProblem problem(1, {{3, 2, 4, {{0, 9}, {1, 5}}}, {10, 0, 5, {{1, 5}}}, {1, 0, 1, {{2, 99}}}});
    EXPECT_EQ(problem.Cost({0, 1}), 3 * 1 + 10 * 6);
    EXPECT_EQ(problem.Cost({1, 2, 0}), 3 * (1 + 5));
    EXPECT_THAT(problem.BestAdjacentSwap({0, 1, 2}), FieldsAre(ElementsAre(1, 0, 2), 3 * 4));
    EXPECT_THAT(problem.BestAdjacentSwap({1, 0, 2}), FieldsAre(ElementsAre(1, 0, 2), 3 * 4));
    EXPECT_THAT(problem.CheapestInsertion({0}, 2), ElementsAre(2, 0));
    EXPECT_THAT(problem.CheapestInsertion({1, 0}, 2), ElementsAre(1, 0, 2));
}

TEST(VqlsStageSolver, StartsWithTheJobThatDelaysTheMostWeight)
{
    const TStageProblem problem(2, {{1, 0, 4, {{0, 4}}}, {1, 0, 4, {{1, 4}, {2, 4}}}, {5, 0, 6, {{2, 6}}}});
    EXPECT_THAT(ListSchedule(problem),
                ElementsAre(FieldsAre(ElementsAre(1, 0), 4), FieldsAre(ElementsAre(2), 0)));

    // Where no job delays any, as with due dates this distant, the first waiting one goes next.
    std::vector<TStageJob> distant;
    for (int job = 0; job < 3; ++job)
        distant.push_back({1, 0, 1, {{job, 99999}}});
    const TWatchdog watchdog(std::chrono::seconds(2), "The list schedule");
    EXPECT_THAT(ListSchedule({2, distant}),
                ElementsAre(FieldsAre(ElementsAre(0, 2), 0), FieldsAre(ElementsAre(1), 0)));
}

// On stages of a few late jobs, a search often finds nothing on its most loaded machine but the job that may
// not move back, and then skips that step; one late job on one machine meets it at the second step of the
// delay search. The stages of a shop never give the solver that case, so most trials make their stage here.
TEST(VqlsStageSolver, EndsWithEveryJobPlacedOnceOnSmallTightStages)
{
    TRandom random(2024);
    for (int trial = 0; trial < 200; ++trial) {
        const int jobCount = random.Uniform(1, 6);
        const int machineCount = random.Uniform(1, 3);
        const TStageProblem problem =
            trial % 4 == 0 ? TFfsGraph(TightShop(random, jobCount, {machineCount})).StageProblem(0)
                           : LateStage(random, jobCount, machineCount);
        const TWatchdog watchdog(std::chrono::seconds(2), "Trial " + std::to_string(trial));
        const TStageSolution solution = SolveStage(problem, random);
        ASSERT_EQ(std::ssize(solution.sequences), machineCount);

        std::vector<int> placements(jobCount);
        for (const TJobOrder& order : solution.sequences) {
            for (const int job : order)
                ++placements[job];
        }
        ASSERT_THAT(placements, testing::Each(1)) << "trial " << trial;
    }
}

TEST(VqlsLocalSearch, TurnsAReversedFlowShopRoundAndStopsAtZero)
{
    const TShop shop{{1, 1}, {{0, 4, 1, {2, 2}}, {0, 6, 1, {2, 2}}, {0, 8, 1, {2, 2}}, {0, 0, 0, {2, 2}}}};
    TRandom random(7);
    std::ostringstream out;
    const TSchedule found = SearchLocally(shop, {{{3, 2, 1, 0}}, {{3, 2, 1, 0}}}, random, out);
    EXPECT_EQ(found.value, 0);
    EXPECT_EQ(found.stages, std::vector<TStageSequences>(2, {{0, 1, 2, 3}}));
    EXPECT_EQ(out.str(), "\nObjective value = 0 (=optimal value)!!* ");

    // The late job of weight 0 leaves candidates, yet the search draws nothing more once the value is 0:
    // each step of its first descent draws one number and lowers the value, which starts at 8.
    const double next = random.Draw();
    TRandom fresh(7);
    int draws = 0;
    while (draws < 1000 && fresh.Draw() != next)
        ++draws;
    EXPECT_LE(draws, 8);
}

// A changed tie-break, budget or number of draws on this shop's course through the heuristic shows in the
// generator's state. Paths that it never takes, such as a late job of weight 0 or a machine left with only
// the job that may not move back, are held by the tests of those paths.
TEST(VqlsDecomposition, TakesItsKnownCourseOnAKnownSeed)
{
    TRandom forShop(12345);
    const TShop shop = TightShop(forShop, 9, {2, 1, 3});
    TRandom random(54321);
    std::ostringstream out;
    TDecomposition run(shop, random, out);

    for (const TSchedule& schedule : {run.Construct(), run.Refine()})
        EXPECT_EQ(ValueOf(shop, schedule), schedule.value);
    EXPECT_EQ(out.str(), "Initial Value = 1176\n* * * * * * * * * * * * * * * * * * * * "
                         "\n\nTotal Weighted Tardiness =    1176");
    EXPECT_EQ(random.Below(1000000), 875477);
}

} // namespace
} // namespace Vqls
