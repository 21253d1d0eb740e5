#include "tests/plugins/vq/shop_fixture.h"

#include <gtest/gtest.h>

using namespace Vq;
using namespace VqTest;

namespace {

constexpr int kOperations[] = {1, 2, 3, 4, 7};

/// Five operations at two machines with setups. A fixed sequence elsewhere makes 4 precede 7.
class Tool : public testing::Test
{
protected:
    Tool() { shop.problem.Fix(TSequence(3, {5, 6})); }

    TLoadedShop shop{Shop({{{{3, 'A'}, {0, 'B'}}, {{'A', 'B', 2}, {'B', 'A', 5}}}},
                          {Job({{0, 4}}, 1), Job({{0, 2, 'B'}}), Job({{0, 3}}, 9), Job({{0, 1, 'B'}, {1, 0}}),
                           Job({{1, 0}, {0, 6}})})};
};

/// The length of the arc between every two nodes but the sinks.
std::vector<double> Arcs(const TTool& tool)
{
    std::vector<double> lengths;
    for (int from = kSource; from <= 7; ++from) {
        for (const int to : kOperations)
            lengths.push_back(tool.Work().ArcLength(from, to));
    }
    return lengths;
}

TEST_F(Tool, EveryMoveLeavesTheGraphThatItsSequencesWouldBuild)
{
    TTool start = shop.Tool(0, WeightedCompletion);
    start.ApplyAll(Sequences({TSequence(1, {1, 4, 7}), TSequence(2, {2, 3})}));

    for (const auto move : {&TTool::SwapOperations, &TTool::MoveAfter, &TTool::MoveBefore}) {
        for (const int moved : kOperations) {
            for (const int other : kOperations) {
                if (moved == other)
                    continue;
                TTool tool(start);
                (tool.*move)(moved, other);
                TTool rebuilt(tool);
                rebuilt.UpdateWork(true);
                EXPECT_EQ(Arcs(tool), Arcs(rebuilt)) << tool.Sequences().ResultText();
                EXPECT_EQ(tool.Evaluate(), rebuilt.Evaluate());
            }
        }
    }
}

TEST_F(Tool, MovesReorderTheSequences)
{
    TTool tool = shop.Tool(0);
    tool.ApplyAll(Sequences({TSequence(1, {1, 4, 7}), TSequence(2, {2, 3})}));
    tool.SwapOperations(1, 3);
    tool.MoveAfter(3, 4);
    tool.MoveBefore(7, 2);
    EXPECT_EQ(tool.Sequences().ResultText(), "Machine 00001: 4, 3\nMachine 00002: 7, 2, 1\n");
    EXPECT_TRUE(tool.AllSinksReached());

    tool.MoveAfter(4, 2);
    EXPECT_FALSE(tool.AllSinksReached());
    EXPECT_EQ(tool.Evaluate(), kInfinity);
}

TEST_F(Tool, CompletesAPrefixThatTheRoutesAllow)
{
    TTool tool = shop.Tool(0);
    ASSERT_TRUE(tool.Complete(ActiveScheduleRule, Sequences({TSequence(1, {7}), TSequence(2, {3, 4})})));
    EXPECT_EQ(tool.Sequences().ResultText(), "Machine 00002: 3, 4, 1\nMachine 00001: 7, 2\n");

    EXPECT_FALSE(tool.Complete(ActiveScheduleRule, Sequences({TSequence(1, {7, 4})})));
}

} // namespace
