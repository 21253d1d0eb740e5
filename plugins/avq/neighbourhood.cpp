#include "plugins/avq/neighbourhood.h"

#include <algorithm>

namespace Avq {

namespace {

/// Finds moves inside the blocks of the critical path, its runs of operations on one machine.
class TMoveFinder
{
public:
    TMoveFinder(const TGraph& graph, TStretch stretch, std::span<const TFixedPair> fixedPairs)
        : m_graph(graph), m_path(graph.CriticalPath()), m_stretch(stretch), m_fixedPairs(fixedPairs)
    {}

    std::vector<TMove> Find()
    {
        for (int index = m_stretch.last; index > m_stretch.first; --index)
            AddForwardInterchanges(index);
        for (int index = m_stretch.first; index < m_stretch.last; ++index)
            AddBackwardInterchanges(index);
        for (int index = m_stretch.last; index > m_stretch.first; --index)
            AddSwap(index);
        return std::move(m_moves);
    }

private:
    const TOperation& Operation(int operation) const { return m_graph.Operation(operation); }
    const TGraph::TVertex& Vertex(int operation) const { return m_graph.Vertex(operation); }

    int Before(int index) const { return index > 0 ? m_path[index - 1] : kSource; }
    int After(int index) const { return EndsPath(index) ? m_graph.Instance().Sink() : m_path[index + 1]; }
    bool EndsPath(int index) const { return index + 1 == std::ssize(m_path); }
    bool EnteredByJob(int index) const { return Before(index) == Operation(m_path[index]).jobPredecessor; }
    bool EnteredByMachine(int index) const
    {
        return Before(index) == Vertex(m_path[index]).machinePredecessor;
    }
    bool LeftByJob(int index) const { return After(index) == Operation(m_path[index]).jobSuccessor; }
    bool LeftByMachine(int index) const { return After(index) == Vertex(m_path[index]).machineSuccessor; }
    bool StartsPathAtZero(int index) const { return index == 0 && Vertex(m_path[index]).head == 0; }
    bool EndsPathWithoutTail(int index) const { return EndsPath(index) && Vertex(m_path[index]).tail == 0; }

    /// The moves of an inner or first operation to the end of the block that ends at the index.
    void AddForwardInterchanges(int end)
    {
        if (!LeftByJob(end) || EndsPathWithoutTail(end) || !EnteredByMachine(end))
            return;
        const int later = m_path[end];
        for (int index = end - 2; index >= m_stretch.first && LeftByMachine(index); --index) {
            const int earlier = m_path[index];
            if (m_graph.Remaining(later) >= m_graph.Remaining(Operation(earlier).jobSuccessor))
                Add({TMove::Forward, earlier, later});
        }
    }

    /// The moves of an inner or last operation to the front of the block that begins at the index.
    void AddBackwardInterchanges(int begin)
    {
        if (!EnteredByJob(begin) || StartsPathAtZero(begin) || !LeftByMachine(begin))
            return;
        const int earlier = m_path[begin];
        for (int index = begin + 2; index <= m_stretch.last && EnteredByMachine(index); ++index) {
            const int later = m_path[index];
            if (m_graph.Completion(earlier) >= m_graph.Completion(Operation(later).jobPredecessor))
                Add({TMove::Backward, earlier, later});
        }
    }

    /// The swap of the operation at the index with the one before it, at either end of a block.
    void AddSwap(int index)
    {
        if (!EnteredByMachine(index) || !(EnteredByJob(index - 1) || LeftByJob(index)))
            return;
        // Nothing is gained at the very start or end of the path while the block goes on at the other side.
        if ((StartsPathAtZero(index - 1) && LeftByMachine(index)) ||
            (EndsPathWithoutTail(index) && EnteredByMachine(index - 1)))
            return;
        Add({TMove::Swap, m_path[index - 1], m_path[index]});
    }

    void Add(TMove move)
    {
        if (std::ranges::any_of(m_fixedPairs, [&](TFixedPair pair) { return TurnsRound(move, pair); }))
            return;
        move.estimate = Estimate(move);
        m_moves.push_back(move);
    }

    bool TurnsRound(const TMove& move, TFixedPair pair) const
    {
        const bool backward = move.kind == TMove::Backward;
        if (backward ? pair.later != move.later : pair.earlier != move.earlier)
            return false;
        const int passed = Vertex(backward ? pair.earlier : pair.later).position;
        return passed >= Vertex(move.earlier).position && passed <= Vertex(move.later).position;
    }

    /// Times the operations that change places in their new order, with everything else as it is.
    TTime Estimate(const TMove& move)
    {
        const std::vector<int>& list = m_graph.Schedule()[Operation(move.earlier).machine];
        m_moved.assign(list.begin() + Vertex(move.earlier).position,
                       list.begin() + Vertex(move.later).position + 1);
        std::ranges::rotate(m_moved, move.kind == TMove::Backward ? m_moved.end() - 1 : m_moved.begin() + 1);

        // A path through them leaves by a job arc, by a due-date tail, or by the machine after the last.
        TTime completion = m_graph.Completion(Vertex(move.earlier).machinePredecessor);
        TTime longest = 0;
        for (const int number : m_moved) {
            const TOperation& operation = Operation(number);
            // A swap is estimated without release dates.
            const TTime release = move.kind == TMove::Swap ? 0 : operation.release;
            completion = std::max({completion, m_graph.Completion(operation.jobPredecessor), release}) +
                         operation.time;
            const TTime tail =
                std::max(m_graph.Remaining(operation.jobSuccessor), m_graph.DueDateTail(number));
            longest = std::max(longest, completion + tail);
        }
        return std::max(longest, completion + m_graph.Remaining(Vertex(move.later).machineSuccessor));
    }

    const TGraph& m_graph;
    const std::vector<int>& m_path;
    TStretch m_stretch;
    std::span<const TFixedPair> m_fixedPairs;
    std::vector<int> m_moved;
    std::vector<TMove> m_moves;
};

} // namespace

std::vector<TMove> CandidateMoves(const TGraph& graph, TStretch stretch,
                                  std::span<const TFixedPair> fixedPairs)
{
    return TMoveFinder(graph, stretch, fixedPairs).Find();
}

} // namespace Avq
