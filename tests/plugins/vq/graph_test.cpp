#include "plugins/vq/graph.h"

#include <gmock/gmock.h>

using namespace Vq;
using testing::ElementsAre;

namespace {

TDGraph GraphOf(int operations, TDGraph::TMode mode = TDGraph::TMode::SinkPerJob)
{
    TDGraph graph(mode);
    for (int id = 1; id <= operations; ++id)
        graph.AddNode(id, nullptr, 0, kInfinity, kInfinity);
    return graph;
}

/// Source -5-> 1 -3-> 2 -4-> 3 -2-> a sink that is due at 20.
TDGraph Chain()
{
    TDGraph graph = GraphOf(3);
    graph.AddArc(kSource, 1, 5);
    graph.AddArc(1, 2, 3);
    graph.AddArc(2, 3, 4);
    graph.AddSink(3, 2, 20);
    return graph;
}

TEST(Graph, ComputesHeadsAndLatestStarts)
{
    TDGraph graph = Chain();
    graph.AddNode(4, nullptr, 0, kInfinity, kInfinity);
    graph.AddArc(kSource, 4, 0);
    graph.AddArc(4, 3, 1);
    EXPECT_EQ(graph.Update(), TDGraph::TUpdate::Updated);
    EXPECT_EQ(graph.Update(), TDGraph::TUpdate::Unchanged);

    EXPECT_EQ(graph.Sink(1)->Head, 14);
    EXPECT_EQ(graph.Node(2).Head, 8);
    EXPECT_EQ(graph.Node(2).DueStart, 14);
    EXPECT_TRUE(graph.Node(2).IsCritical());
    EXPECT_EQ(graph.Node(4).LatestStart, 11);
    EXPECT_EQ(graph.PathsToSinks(1)[0], 9);
}

TEST(Graph, AddArcOnlyLengthensWhileSetArcAlsoShortens)
{
    TDGraph graph = Chain();
    graph.AddArc(2, 3, 2);
    EXPECT_EQ(graph.ArcLength(2, 3), 4);
    graph.SetArc(2, 3, 2);
    EXPECT_EQ(graph.ArcLength(2, 3), 2);
    EXPECT_EQ(graph.ArcLength(3, 2), kInfinity);
    EXPECT_FALSE(graph.AddArc(1, 99, 1));
}

TEST(Graph, ReportsACycleUntilItIsBroken)
{
    TDGraph graph = Chain();
    graph.AddArc(3, 2, 0);
    EXPECT_EQ(graph.Update(), TDGraph::TUpdate::Cycle);
    EXPECT_EQ(graph.Update(), TDGraph::TUpdate::Cycle);
    graph.RemoveArc(3, 2);
    EXPECT_EQ(graph.Update(), TDGraph::TUpdate::Updated);
    EXPECT_EQ(graph.Sink(1)->Head, 14);
}

TEST(Graph, BypassKeepsTheLongestPath)
{
    for (const double direct : {1, 9}) {
        TDGraph graph = Chain();
        graph.AddArc(1, 3, direct);
        graph.Bypass(2);
        graph.Compact();
        graph.Update();
        EXPECT_EQ(graph.Find(2), nullptr);
        EXPECT_EQ(graph.ArcLength(1, 3), std::max(direct, 7.0));
        EXPECT_EQ(graph.Sink(1)->Head, 7 + std::max(direct, 7.0));
    }
}

TEST(Graph, ReleasingMakesRootsInTheOrderOfTheArcs)
{
    TDGraph graph = GraphOf(4, TDGraph::TMode::SharedSink);
    graph.AddArc(kSource, 2, 0);
    graph.AddArc(kSource, 1, 6);
    graph.AddArc(1, 4, 1);
    graph.AddArc(1, 3, 1);
    graph.AddArc(2, 3, 1);
    EXPECT_EQ(graph.AddSink(3, 1, 0), graph.AddSink(4, 1, 0));

    EXPECT_FALSE(graph.Release(1));
    EXPECT_TRUE(graph.Release(kSource));
    EXPECT_THAT(graph.Roots(), ElementsAre(2, 1));
    graph.Release(1);
    EXPECT_THAT(graph.Roots(), ElementsAre(2, 4));
    graph.Release(2);
    EXPECT_THAT(graph.Roots(), ElementsAre(4, 3));
    EXPECT_EQ(graph.Node(3).Head, 7);
}

} // namespace
