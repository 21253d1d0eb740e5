#include "plugins/vqtwt/tree_search.h"

#include "plugins/vqtwt/subproblem.h"
#include "plugins/vqtwt/twt_candidates.h"
#include "plugins/vqtwt/twt_graph.h"

#include <algorithm>
#include <ostream>

namespace Vqtwt {
namespace {

constexpr double kInitialK = 0.1;
constexpr double kTrialKs[] = {0.00001, 0.001, 0.01, 0.03, 0.06, 0.1,  0.2,
                               0.3,     0.5,   0.8,  1.0,  5.0,  99.0, 99999.0};

/// What the search fixes in one step: a single machine.
struct TTwtCluster
{
    int machine = 0;
    double averageTime = 0; ///< rounded down to a whole number
};

TTwtCluster MakeCluster(const TShop& shop, int machine)
{
    TValue total = 0;
    TValue count = 0;
    for (const TJob& job : shop.jobs) {
        for (const TOperation& operation : job.route) {
            if (operation.machine == machine) {
                total += operation.time;
                ++count;
            }
        }
    }
    return {machine, static_cast<double>(count == 0 ? 0 : total / count)};
}

class TTreeSearch
{
public:
    TTreeSearch(const TShop& shop, const TParameters& parameters, const TConsole& console);

    TTwtBest Run();

private:
    TTwtSequence Solve(int cluster, double k, int beam, TValue bound = kNone);
    TTwtCandidates RankOpenClusters();
    double ChooseK(int cluster);
    void Fix(int cluster);
    void Branch();
    void Reoptimize();
    bool Improve(int cluster);
    void KeepAsBest();

    const TParameters& m_parameters;
    const TConsole& m_console;
    TTwtGraph m_graph;
    std::vector<TTwtCluster> m_clusters;
    std::vector<int> m_fixedOrder;
    double m_k = kInitialK;
    /// The objective with the first bottleneck alone. It comes from a heuristic and so is no true lower
    /// bound, but the search is content with a schedule that reaches it.
    TValue m_target = 0;
    TTwtBest m_best;
};

TTreeSearch::TTreeSearch(const TShop& shop, const TParameters& parameters, const TConsole& console)
    : m_parameters(parameters), m_console(console), m_graph(shop)
{
    for (const int machine : parameters.clusterMachines)
        m_clusters.push_back(MakeCluster(shop, machine));
}

TTwtBest TTreeSearch::Run()
{
    if (m_clusters.size() == 1) {
        m_k = ChooseK(0);
        Fix(0);
    } else {
        Branch();
    }
    return m_best;
}

TTwtSequence TTreeSearch::Solve(int cluster, double k, int beam, TValue bound)
{
    const TTwtRule rule(m_graph.Shop().jobs, m_clusters[cluster].averageTime, k);
    return SolveSubproblem(m_graph.OpenMachine(m_clusters[cluster].machine), m_graph.Objective(), rule,
                           {.beam = beam, .slack = m_parameters.slack, .bound = bound});
}

/// The clusters to branch on, by the increase of the objective that fixing each alone would cause.
TTwtCandidates TTreeSearch::RankOpenClusters()
{
    TTwtCandidates candidates(m_parameters.mainBranches);
    for (int cluster = 0; cluster < std::ssize(m_clusters); ++cluster) {
        if (std::ranges::count(m_fixedOrder, cluster) == 0)
            candidates.Insert(static_cast<double>(Solve(cluster, m_k, 1).value - m_graph.Objective()),
                              cluster);
    }
    candidates.ApplyThreshold(m_parameters.mainThreshold);
    return candidates;
}

/// The first look-ahead that gives the cluster its best sequence.
double TTreeSearch::ChooseK(int cluster)
{
    if (m_parameters.k != kAutomaticK)
        return m_parameters.k;

    double bestK = kInitialK;
    TValue bestValue = kNone;
    for (const double k : kTrialKs) {
        if (const TValue value = Solve(cluster, k, 1).value; value < bestValue) {
            bestValue = value;
            bestK = k;
        }
    }
    return bestK;
}

/// Fixes each of the most harmful open clusters in turn. Every branch at the top has a K of its own.
void TTreeSearch::Branch()
{
    const bool atTop = m_fixedOrder.empty();
    const TTwtCandidates candidates = RankOpenClusters();
    if (atTop && !candidates.Entries().empty())
        m_target = m_graph.Objective() + static_cast<TValue>(candidates.Entries().front().value);

    for (const auto& candidate : candidates.Entries()) {
        if (m_best.value <= m_target)
            break;
        if (atTop)
            m_k = ChooseK(candidate.index);
        Fix(candidate.index);
    }
}

/// Sequences the cluster, searches on from there and opens it again. What re-optimisation has done to
/// the other clusters meanwhile stays.
void TTreeSearch::Fix(int cluster)
{
    // Re-optimisation may still rescue a sequence that is worse than the best schedule.
    const TValue bound = m_parameters.reoptimizations == 0 ? m_best.value : kNone;
    const TTwtSequence sequence = Solve(cluster, m_k, m_parameters.oracleBranches, bound);
    if (sequence.value == kNone)
        return;

    m_graph.FixSequence(m_clusters[cluster].machine, sequence.positions);
    m_fixedOrder.push_back(cluster);
    Reoptimize();
    m_console.out << "* " << std::flush;

    if (m_graph.Objective() < m_best.value) {
        if (m_fixedOrder.size() < m_clusters.size())
            Branch();
        else
            KeepAsBest();
    }

    m_fixedOrder.pop_back();
    m_graph.RemoveSequence(m_clusters[cluster].machine);
}

/// Solves the fixed clusters again, oldest first; the last of them only if another has changed.
void TTreeSearch::Reoptimize()
{
    const int count = std::min(m_parameters.reoptimizations, static_cast<int>(m_fixedOrder.size()));
    bool improved = false;
    for (int place = 0; place < count - 1; ++place)
        improved |= Improve(m_fixedOrder[place]);
    if (improved)
        Improve(m_fixedOrder[count - 1]);
}

/// Gives a fixed cluster a new sequence if that lowers the objective.
bool TTreeSearch::Improve(int cluster)
{
    const int machine = m_clusters[cluster].machine;
    const TValue value = m_graph.Objective();
    const std::vector<int> kept = m_graph.Sequence(machine);

    m_graph.RemoveSequence(machine);
    const TTwtSequence sequence = Solve(cluster, m_k, m_parameters.oracleBranches, value - 1);
    const bool improved = sequence.value < value;
    m_graph.FixSequence(machine, improved ? sequence.positions : kept);
    return improved;
}

void TTreeSearch::KeepAsBest()
{
    m_best.value = m_graph.Objective();
    m_best.sequences.clear();
    for (int machine = 0; machine < m_graph.Shop().machineCount; ++machine)
        m_best.sequences.push_back(m_graph.Sequence(machine));

    if (m_clusters.size() > 1) {
        m_best.seconds = m_console.seconds();
        m_console.out << "\n(" << m_best.value << ',' << m_best.seconds << ")\n" << std::flush;
    }
}

} // namespace

TTwtBest SearchSchedule(const TShop& shop, const TParameters& parameters, const TConsole& console)
{
    return TTreeSearch(shop, parameters, console).Run();
}

} // namespace Vqtwt
