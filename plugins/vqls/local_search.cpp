#include "plugins/vqls/local_search.h"

#include "plugins/vqls/failure.h"
#include "plugins/vqls/random.h"
#include "plugins/vqls/search_graph.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace Vqls {
namespace {

constexpr int kWalkRounds = 100;
constexpr double kTemperature = 150;
constexpr int kNoNode = TSearchGraph::kNoNode;

class TLocalSearch
{
public:
    TLocalSearch(const TShop& shop, const std::vector<TStageSequences>& start, TRandom& random,
                 std::ostream& out);

    TSchedule Run();

private:
    enum class TPhase { Descent, Walk };

    bool Finished() const;
    void Descend();
    bool TakeFirstImprovement();
    int WalkLength(TValue bestDescent);
    void Walk(int length);

    TValue ApplyMove(int node, TPhase phase);
    int RepairUpstream(int advanced, TValue wantedStart);
    int RepairDownstream(int postponed, TValue blockedUntil);
    void UndoMove();
    void Accept(TValue value);
    TValue Objective() const;
    TValue SavedCompletion(int node) const { return m_savedHeads[node] + m_graph.Nodes()[node].time; }

    void CollectFromTardyJobs();
    void CollectFromTardiestJob();
    void CollectOnCriticalPath(int job);
    void ClearCandidates();

    const TShop& m_shop;
    TRandom& m_random;
    std::ostream& m_out;
    TSearchGraph m_graph;

    TValue m_value = kNone;
    std::vector<TValue> m_savedHeads; ///< of the current schedule; the graph's are those of the last trial
    std::vector<int> m_candidates;    ///< nodes whose arc to the machine successor is critical
    std::vector<bool> m_isCandidate;
    std::array<int, 3> m_advanced{}; ///< the node that each swap of the last move put first, or kNoNode
    TSchedule m_best;
};

TLocalSearch::TLocalSearch(const TShop& shop, const std::vector<TStageSequences>& start, TRandom& random,
                           std::ostream& out)
    : m_shop(shop), m_random(random), m_out(out), m_graph(shop, start), m_savedHeads(m_graph.Nodes().size())
{}

TSchedule TLocalSearch::Run()
{
    m_graph.ComputeHeads();
    Accept(Objective());
    if (m_shop.JobCount() == 1) {
        m_out << "\nOnly one job!! Stop Programm!!!\n";
        return m_best;
    }

    CollectFromTardyJobs();
    TValue bestDescent = m_best.value;
    for (int round = 0; round < kWalkRounds; ++round) {
        Descend();
        if (Finished())
            break;
        bestDescent = std::min(bestDescent, m_value);
        Walk(WalkLength(bestDescent));
    }

    if (m_best.value == 0)
        m_out << "\nObjective value = 0 (=optimal value)!!";
    return m_best;
}

/// Tardy jobs of weight 0 leave candidates even when there is nothing more to gain.
bool TLocalSearch::Finished() const
{
    return m_candidates.empty() || m_value == 0;
}

void TLocalSearch::Descend()
{
    while (!Finished() && TakeFirstImprovement())
        CollectFromTardyJobs();
}

/// Goes round the candidates from a random one back to it.
bool TLocalSearch::TakeFirstImprovement()
{
    const int count = static_cast<int>(m_candidates.size());
    const int first = m_random.Below(count);
    for (int tried = 0; tried <= count; ++tried) {
        const TValue value = ApplyMove(m_candidates[(first + tried) % count], TPhase::Descent);
        if (value < m_value) {
            Accept(value);
            return true;
        }
        UndoMove();
    }
    return false;
}

/// The further a descent ends above the best one, the further the walk leads away from it.
int TLocalSearch::WalkLength(TValue bestDescent)
{
    struct TRange
    {
        int least;
        int spread;
    };
    constexpr TRange kShort{5, 20};
    constexpr TRange kMedium{10, 40};
    constexpr TRange kLong{10, 100};
    constexpr double kCloseFactor = 1.1;
    constexpr TValue kCloseDistance = 20;

    const bool close = static_cast<double>(m_value) <= kCloseFactor * static_cast<double>(bestDescent) ||
                       m_value <= bestDescent + kCloseDistance;
    const TRange range = m_value == bestDescent ? kShort : close ? kMedium : kLong;
    return range.least + m_random.Below(range.spread);
}

void TLocalSearch::Walk(int length)
{
    for (int step = 0; step < length && !Finished(); ++step) {
        const int node = m_candidates[m_random.Below(static_cast<int>(m_candidates.size()))];
        const TValue value = ApplyMove(node, TPhase::Walk);
        if (value <= m_value || m_random.Tolerates(value - m_value, kTemperature)) {
            Accept(value);
            CollectFromTardiestJob();
        } else {
            UndoMove();
        }
    }
}

/// Lets the node's machine successor go first, repairs the stages on both sides and returns the objective.
TValue TLocalSearch::ApplyMove(int node, TPhase phase)
{
    const int advanced = m_graph.SwapWithNext(node);
    m_advanced = {advanced, RepairUpstream(advanced, m_savedHeads[node]),
                  RepairDownstream(node, SavedCompletion(advanced))};

    if (!m_graph.ComputeHeads()) {
        if (phase == TPhase::Walk)
            throw TFailure("\nCycle  -  LSRW\n");
        throw TFailure("\nIteration " + std::to_string(kWalkRounds) + "  -> Zyklus bei Local Search!!");
    }
    return Objective();
}

/// If the advanced job would arrive too late to gain, advances it also where a machine last held it up.
int TLocalSearch::RepairUpstream(int advanced, TValue wantedStart)
{
    const int firstOfJob = m_graph.NodeOf(m_graph.Nodes()[advanced].job, 0);
    if (advanced == firstOfJob || SavedCompletion(advanced - 1) < wantedStart)
        return kNoNode;

    for (int node = advanced - 1; node >= firstOfJob; --node) {
        const int blocker = m_graph.Nodes()[node].previous;
        if (blocker != kNoNode && SavedCompletion(blocker) >= m_savedHeads[node])
            return m_graph.SwapWithNext(blocker);
    }
    return kNoNode;
}

/// If the postponed job will be late for its next stage, lets the job that waits behind it there pass.
int TLocalSearch::RepairDownstream(int postponed, TValue blockedUntil)
{
    if (m_graph.Nodes()[postponed].stage == m_shop.StageCount() - 1)
        return kNoNode;

    const int node = postponed + 1;
    const int follower = m_graph.Nodes()[node].next;
    if (m_savedHeads[node] < blockedUntil && follower != kNoNode &&
        m_savedHeads[follower] == SavedCompletion(node))
        return m_graph.SwapWithNext(node);
    return kNoNode;
}

void TLocalSearch::UndoMove()
{
    for (const int node : m_advanced) {
        if (node != kNoNode)
            m_graph.SwapWithNext(node);
    }
}

void TLocalSearch::Accept(TValue value)
{
    std::ranges::transform(m_graph.Nodes(), m_savedHeads.begin(), &TSearchGraph::TNode::head);
    m_value = value;
    if (value < m_best.value)
        m_best = {m_graph.Sequences(), value};
}

TValue TLocalSearch::Objective() const
{
    TValue total = 0;
    for (int job = 0; job < m_shop.JobCount(); ++job)
        total += m_shop.jobs[job].weight * m_graph.Tardiness(job);
    return total;
}

void TLocalSearch::CollectFromTardyJobs()
{
    ClearCandidates();
    for (int job = 0; job < m_shop.JobCount(); ++job) {
        if (m_graph.Tardiness(job) > 0)
            CollectOnCriticalPath(job);
    }
    std::ranges::reverse(m_candidates);
}

/// Falls back on all tardy jobs when no machine holds up the one with the largest weighted tardiness.
void TLocalSearch::CollectFromTardiestJob()
{
    int tardiest = kNoJob;
    TValue largest = 0;
    for (int job = 0; job < m_shop.JobCount(); ++job) {
        if (const TValue weighted = m_shop.jobs[job].weight * m_graph.Tardiness(job); weighted > largest) {
            largest = weighted;
            tardiest = job;
        }
    }

    ClearCandidates();
    if (tardiest != kNoJob)
        CollectOnCriticalPath(tardiest);
    std::ranges::reverse(m_candidates);
    if (m_candidates.empty())
        CollectFromTardyJobs();
}

void TLocalSearch::CollectOnCriticalPath(int job)
{
    const std::vector<TSearchGraph::TNode>& nodes = m_graph.Nodes();
    int node = m_graph.NodeOf(job, m_shop.StageCount() - 1);
    for (; nodes[node].critical != kNoNode; node = nodes[node].critical) {
        const int predecessor = nodes[node].critical;
        if (predecessor == nodes[node].previous && !m_isCandidate[predecessor]) {
            m_isCandidate[predecessor] = true;
            m_candidates.push_back(predecessor);
        }
    }
}

void TLocalSearch::ClearCandidates()
{
    m_candidates.clear();
    m_isCandidate.assign(m_graph.Nodes().size(), false);
}

} // namespace

TSchedule SearchLocally(const TShop& shop, const std::vector<TStageSequences>& start, TRandom& random,
                        std::ostream& out)
{
    const TSchedule best = TLocalSearch(shop, start, random, out).Run();
    out << "* " << std::flush;
    return best;
}

} // namespace Vqls
