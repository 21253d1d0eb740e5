#include "plugins/vq/beam_search.h"
#include "plugins/vq/random_stream.h"
#include "plugins/vq/shifting_bottleneck.h"
#include "plugins/vq/single_machine_center.h"
#include "plugins/vq/strategy.h"
#include "tests/plugins/vq/shop_fixture.h"

#include <gmock/gmock.h>

using namespace Vq;
using namespace VqTest;
using testing::ElementsAre;

namespace {

/// Unit jobs whose statuses alternate between A and B, at a machine that takes 10 to change over.
TShop Alternating(int jobs)
{
    TShop shop = Shop({Parallel(1, kChangeOver)}, {});
    for (int job = 0; job < jobs; ++job)
        shop.jobs.push_back(Job({{0, 1, job % 2 ? 'B' : 'A'}}));
    return shop;
}

TShop FlowShop(int stages)
{
    TShop shop = Shop({}, {Job({}), Job({})});
    for (int stage = 0; stage < stages; ++stage) {
        for (TShopJob& job : shop.jobs)
            job.route.push_back({stage, 1});
    }
    return shop;
}

TEST(Beam, KeepsTheBestWithTheNewestOfEqualsFirst)
{
    TBeam beam(3);
    int serial = 0;
    for (const double value : {10, 8, 10, 10, 9}) {
        auto element = std::make_unique<TBeamElemt>(TTool());
        element->value = value;
        element->prefix.AppendOperation(1, ++serial);
        if (beam.Admits(value))
            beam.Insert(std::move(element));
    }
    std::vector<int> serials;
    for (const auto& element : beam)
        serials.push_back(element->prefix.LastOnMachine(1));
    EXPECT_THAT(serials, ElementsAre(2, 5, 3));
}

TEST(Beam, RandomSwapsImproveACompletionBehindItsPrefix)
{
    const TLoadedShop shop(Alternating(6));
    const TSequenceList prefix = Sequences({TSequence(1, {2})});
    TTool tool = shop.Tool(0);
    tool.Complete(ActiveScheduleRule, prefix);
    EXPECT_EQ(tool.Evaluate(), 56);

    TRandomStream random;
    ASSERT_TRUE(tool.CompleteAndImprove(ActiveScheduleRule, prefix, 50, random));
    EXPECT_EQ(tool.Evaluate(), 26);
    EXPECT_EQ(tool.Sequences().begin()->At(1), 2);
}

TEST(SingleMachine, BlockMovesWorkInBothDirections)
{
    // The short job gains by going before the long one, as does the early job before the late one.
    const TShop shops[] = {Shop({}, {Job({{0, 5}}), Job({{0, 1}})}),
                           Shop({}, {Job({{0, 1}}, 4), Job({{0, 1}})})};
    for (const TShop& spec : shops) {
        const TLoadedShop shop(spec);
        T1MC_Center center(shop.Tool(0, WeightedCompletion));
        EXPECT_FALSE(center.BlockMoves()) << "there is no sequence yet";
        center.ApplyGiven(TSequence(1, {1, 2}));
        EXPECT_TRUE(center.BlockMoves());
        EXPECT_EQ(center.Sequences().ResultText(), "Machine 00001: 2, 1\n");
        EXPECT_FALSE(center.BlockMoves());
    }
}

TEST(SingleMachine, RandomSwapsNeedFourCriticalOperationsInARow)
{
    for (const auto& [jobs, makespan] : {std::pair(3, 23), std::pair(4, 14)}) {
        const TLoadedShop shop(Alternating(jobs));
        T1MC_Center center(shop.Tool(0));
        center.Schedule(SmallestDueStartRule);
        TRandomStream random;
        center.RandomBlockSwaps(70, random);
        EXPECT_EQ(center.Evaluate(), makespan);
    }
}

TEST(Reoptimisation, GoesBackFromTheLastButOneAndKeepsOnlyImprovements)
{
    TLoadedShop shop(FlowShop(7));
    TStackP<const TWorkcenter> fixed;
    for (int stage = 0; stage < 7; ++stage) {
        fixed.Append(&shop.Workcenter(stage));
        shop.problem.Fix(TSequence(stage + 1, {stage + 1, stage + 8}));
    }

    std::vector<int> visited;
    const TStepFunction reverse = [&](TTool& tool) {
        const int number = tool.Workcenter().number;
        visited.push_back(number);
        tool.ApplyGiven(TSequence(number, {number + 7, number}));
        return tool.Evaluate();
    };
    LocalReoptimise(shop.problem, fixed, reverse, Makespan);
    EXPECT_THAT(visited, ElementsAre(6, 5, 4, 3));
    visited.clear();
    GlobalReoptimise(shop.problem, fixed, reverse, Makespan);
    EXPECT_THAT(visited, ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(shop.problem.Objective(Makespan), 8);

    shop.problem.UnfixWorkcenter(shop.Workcenter(2));
    shop.problem.Fix(TSequence(3, {10, 3}));
    TRandomStream random;
    const TStepFunction step = [&](TTool& tool) { return FindStrategy(1)->step.Apply(tool, random); };
    GlobalReoptimise(shop.problem, fixed, step, Makespan);
    EXPECT_EQ(shop.problem.Objective(Makespan), 8);
}

TEST(ShiftingBottleneck, AnnouncesItsPhasesAndFixesEqualWorkcentersInOrder)
{
    using enum TPhase;
    TLoadedShop shop(FlowShop(2));
    std::vector<TPhase> phases;
    std::vector<int> firstFixed;
    ShiftBottlenecks(shop.problem, *FindStrategy(1), false, [&](TPhase phase) {
        phases.push_back(phase);
        if (phase == LocalReoptimisation)
            firstFixed.push_back(shop.problem.FixedSequences().begin()->Machine());
    });
    EXPECT_THAT(phases, ElementsAre(FindBottleneck, SequenceBottleneck, LocalReoptimisation, FindBottleneck,
                                    SequenceBottleneck, LocalReoptimisation, GlobalReoptimisation));
    EXPECT_THAT(firstFixed, ElementsAre(1, 1));
}

} // namespace
