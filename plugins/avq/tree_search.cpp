#include "plugins/avq/tree_search.h"

#include "plugins/avq/memory_guard.h"
#include "plugins/avq/neighbourhood.h"
#include "plugins/avq/schedule_pool.h"

#include <algorithm>
#include <ostream>

namespace Avq {

namespace {

/// The best thing that a tree has yielded so far, the best first.
enum class EYield { NewBest, Pooled, ShallowBest, Nothing };

/// On which sides of the moved operations the move has lengthened paths.
struct TGuideposts
{
    bool before = false;
    bool after = false;
};

/// A node of the tree, whose schedule is in the graph.
struct TTreeNode
{
    int depth = 0;
    TTime value = 0;
    TStretch stretch; ///< where to look for its children's moves
};

TStretch WholePath(const TGraph& graph)
{
    return {0, static_cast<int>(graph.CriticalPath().size()) - 1};
}

/// After a move for the worse, the part of the new critical path in which the loss can be made good.
TStretch GuidedStretch(const TGraph& graph, const TMove& move, TGuideposts posts)
{
    TStretch stretch = WholePath(graph);
    if (posts.before == posts.after)
        return stretch;
    const std::vector<int>& path = graph.CriticalPath();
    const auto post = std::ranges::find(path, posts.after ? move.earlier : move.later);
    if (post != path.end())
        (posts.after ? stretch.first : stretch.last) = static_cast<int>(post - path.begin());
    return stretch;
}

/// What can be told before the move is made.
TGuideposts ForeseenGuideposts(const TGraph& graph, const TMove& move)
{
    const TOperation& later = graph.Operation(move.later);
    const TTime head = graph.Vertex(move.earlier).head;
    const TTime tail = graph.Vertex(move.later).tail;
    TGuideposts posts;
    if (move.kind != TMove::Forward) {
        posts.before = head < graph.Completion(later.jobPredecessor);
        posts.after = head < later.release;
    }
    if (move.kind != TMove::Backward) {
        posts.after |= tail < graph.Remaining(graph.Operation(move.earlier).jobSuccessor) ||
                       tail < graph.DueDateTail(move.earlier);
    }
    return posts;
}

/// The move for a node with a single child. A tie goes to the later move, unless that is a backward one.
std::vector<TMove>::iterator ChooseOnlyChild(std::vector<TMove>& moves)
{
    auto chosen = moves.begin();
    for (auto move = moves.begin(); move != moves.end(); ++move) {
        if (move->estimate < chosen->estimate ||
            (move->estimate == chosen->estimate && move->kind != TMove::Backward))
            chosen = move;
    }
    return chosen;
}

/// The search under one threshold.
class TTreeSearch
{
public:
    TTreeSearch(TGraph& graph, TTime threshold, const TSearchLimits& limits, TRandom& random,
                std::ostream& console)
        : m_graph(graph), m_threshold(threshold), m_limits(limits), m_random(random), m_console(console),
          m_best(graph.Schedule()), m_bestValue(graph.longest_paths(threshold))
    {}

    /// Installs the best schedule found and returns its value.
    TTime Run()
    {
        const TTime goal = std::max(m_limits.lowerBound, m_threshold);
        for (int tree = 0; tree < m_limits.budget && m_bestValue > goal; ++tree) {
            m_isFirstTree = tree == 0;
            m_yield = EYield::Nothing;
            m_shallowBestValue = kInfinity;
            const TTime value = m_graph.longest_paths(m_threshold);
            GuardMemory("Memory problem node() ... \n", [&] { node({0, value, WholePath(m_graph)}); });
            if (m_isFirstTree && m_yield == EYield::Nothing) {
                m_console << "No successor node in the first iteration \n";
                break;
            }
            InstallNextRoot();
        }
        m_graph.Install(m_best);
        return m_bestValue;
    }

private:
    void InstallNextRoot()
    {
        if (m_yield == EYield::Pooled || (m_yield == EYield::Nothing && !m_pool.IsEmpty()))
            m_graph.Install(
                GuardMemory("Memory problems - Select ... \n", [&] { return m_pool.Draw(m_random); }));
        else
            m_graph.Install(m_treeBest);
    }

    /// Grows the tree below the node. The graph is left at some descendant.
    void node(const TTreeNode& current)
    {
        Record(current);
        if (current.depth >= m_limits.maxDepth)
            return;

        std::vector<TMove> moves = GuardMemory("Memory problems calc ... \n", [&] {
            return CandidateMoves(m_graph, current.stretch, m_fixedPairs);
        });
        if (const int breadth = Breadth(current.depth); breadth > 1)
            GrowChildren(current, moves, breadth);
        else
            GrowOnlyChild(current, moves);
    }

    int Breadth(int depth) const
    {
        const TInstance& instance = m_graph.Instance();
        if (depth == 0)
            return instance.machineCount < std::ssize(instance.jobs) ? 5 : 4;
        return depth == 1 ? 2 : 1;
    }

    /// Keeps the node's schedule wherever it has earned a place.
    void Record(const TTreeNode& current)
    {
        if (current.value < m_bestValue) {
            m_yield = EYield::NewBest;
            m_bestValue = current.value;
            m_best = m_treeBest = m_graph.Schedule();
        } else if (current.depth >= m_limits.poolDepth) {
            if (m_yield > EYield::Pooled) {
                m_pool.Clear();
                m_yield = EYield::Pooled;
            }
            if (m_yield == EYield::Pooled)
                m_pool.Offer(m_graph.Schedule(), current.value);
        } else if (m_yield > EYield::Pooled && current.value <= m_shallowBestValue) {
            m_shallowBestValue = current.value;
            m_treeBest = m_graph.Schedule();
            if (m_isFirstTree)
                m_yield = EYield::ShallowBest;
        }
    }

    /// Tries the moves with the smallest estimates. No child may repeat the move of an earlier one.
    void GrowChildren(const TTreeNode& parent, std::vector<TMove>& moves, int breadth)
    {
        const TGraph saved = m_graph;
        const std::size_t inheritedPairs = m_fixedPairs.size();
        for (auto move = moves.begin(); move != moves.end() && breadth > 0; ++move) {
            std::iter_swap(move, std::ranges::min_element(move, moves.end(), {}, &TMove::estimate));
            if (!GrowChild(parent, *move))
                continue;
            m_graph = saved;
            m_fixedPairs.push_back({move->earlier, move->later});
            --breadth;
        }
        m_fixedPairs.resize(inheritedPairs);
    }

    void GrowOnlyChild(const TTreeNode& parent, std::vector<TMove>& moves)
    {
        while (!moves.empty()) {
            const auto move = ChooseOnlyChild(moves);
            if (GrowChild(parent, *move))
                return;
            moves.erase(move);
        }
    }

    /// Makes the move, which no descendant may undo. Returns false when it would close a cycle.
    bool GrowChild(const TTreeNode& parent, const TMove& move)
    {
        TGuideposts posts = ForeseenGuideposts(m_graph, move);
        const TTime hopedHead = m_graph.Vertex(move.later).head - m_graph.Operation(move.earlier).time;
        const TTime hopedTail = m_graph.Vertex(move.earlier).tail - m_graph.Operation(move.later).time;
        if (!m_graph.Apply(move))
            return false;
        const TTime value = m_graph.calculations(m_console);
        posts.before |= move.kind != TMove::Backward && hopedHead < m_graph.Vertex(move.later).head;
        posts.after |= move.kind != TMove::Forward && hopedTail < m_graph.Vertex(move.earlier).tail;

        m_fixedPairs.push_back({move.later, move.earlier});
        node({parent.depth + 1, value,
              value <= parent.value ? WholePath(m_graph) : GuidedStretch(m_graph, move, posts)});
        m_fixedPairs.pop_back();
        return true;
    }

    TGraph& m_graph;
    const TTime m_threshold;
    const TSearchLimits& m_limits;
    TRandom& m_random;
    std::ostream& m_console;

    TSchedule m_best;
    TTime m_bestValue;
    TSchedulePool m_pool;

    // The tree being grown.
    bool m_isFirstTree = true;
    EYield m_yield = EYield::Nothing;
    TSchedule m_treeBest;
    TTime m_shallowBestValue = kInfinity;
    std::vector<TFixedPair> m_fixedPairs;
};

} // namespace

void tree_search(TGraph& graph, TTime threshold, const TSearchLimits& limits, TRandom& random,
                 std::ostream& console)
{
    for (;;) {
        const TTime value = GuardMemory("Memory problem \n", [&] {
            return TTreeSearch(graph, threshold, limits, random, console).Run();
        });
        const TTime makespan = graph.longest_paths();
        if (value > threshold)
            return;
        threshold = makespan - 1;
    }
}

} // namespace Avq
