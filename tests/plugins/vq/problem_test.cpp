#include "tests/plugins/vq/shop_fixture.h"

#include <gtest/gtest.h>

using namespace Vq;
using namespace VqTest;

namespace {

TEST(Objectives, WeighLatenessAndIgnoreEarlyJobs)
{
    const TOutcome outcome{{10, 4, 1}, {7, 6, 4}, {9, 5, 2}, {0, 0, 0}};
    EXPECT_EQ(Makespan(outcome), 7);
    EXPECT_EQ(MaximumLateness(outcome), 10);
    EXPECT_EQ(WeightedCompletion(outcome), 101);
    EXPECT_EQ(WeightedTardiness(outcome), 16);
    EXPECT_EQ(MaximumLateness({{10}, {7}, {1}, {0}}), 0);
}

TEST(Problem, FixingAddsAvailabilityAndSetupsAndUnfixingTakesThemBack)
{
    TLoadedShop shop(Shop({{{{2, 'C'}}, {{'C', 'A', 1}, {'A', 'B', 3}}}, Parallel(1)},
                          {Job({{0, 4}, {1, 5}}, 1), Job({{0, 6, 'B'}})}));
    TProblem& problem = shop.problem;
    EXPECT_EQ(problem.Objective(WeightedCompletion), 10 + 6);

    EXPECT_TRUE(problem.Fix(TSequence(1, {1, 3})));
    EXPECT_EQ(problem.Objective(WeightedCompletion), 12 + 16);
    EXPECT_TRUE(problem.UpdateTiming(true));
    const TOp& second = *shop.Workcenter(0).Operation(2);
    EXPECT_EQ(std::tuple(second.setupTime, second.start, second.completion), std::tuple(3, 10, 16));

    problem.UnfixWorkcenter(shop.Workcenter(0));
    EXPECT_TRUE(problem.FixedSequences().IsEmpty());
    EXPECT_EQ(problem.Objective(WeightedCompletion), 10 + 6);

    EXPECT_EQ(TProblem::AverageProcessing(shop.Workcenter(0)), 5);
    EXPECT_EQ(TProblem::AverageSetup(shop.Workcenter(0)), 1.5);
    EXPECT_TRUE(std::isnan(TProblem::AverageSetup(shop.Workcenter(1))));
}

TEST(Problem, ARestrictedGraphKeepsThePathsThroughFixedWorkcenters)
{
    TLoadedShop shop(Shop({}, {Job({{0, 2}, {1, 3}}), Job({{1, 4}, {0, 5}})}));
    shop.problem.Fix(TSequence(2, {2, 3}));

    TTool tool = shop.Tool(0);
    EXPECT_EQ(tool.Work().Find(2), nullptr);
    EXPECT_EQ(tool.Work().ArcLength(1, 4), 9);
    EXPECT_EQ(tool.Evaluate(), 14);

    tool.ApplyGiven(TSequence(1, {4, 1}));
    EXPECT_EQ(tool.Evaluate(), kInfinity);
    EXPECT_FALSE(shop.problem.Fix(TSequence(1, {4, 1})));
}

} // namespace
