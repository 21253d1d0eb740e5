#include "plugins/vqls/decomposition.h"

#include "plugins/vqls/local_search.h"
#include "plugins/vqls/stage_solver.h"

#include <ostream>
#include <utility>

namespace Vqls {
namespace {

constexpr int kResolvingPasses = 10;
constexpr int kImprovementPasses = 5;
constexpr int kLocalSearchRounds = 20;

} // namespace

TDecomposition::TDecomposition(const TShop& shop, TRandom& random, std::ostream& out)
    : m_shop(shop), m_random(random), m_out(out), m_graph(shop)
{}

TSchedule TDecomposition::Construct()
{
    while (std::ssize(m_fixedOrder) < m_shop.StageCount()) {
        FixBottleneck();
        for (int pass = 0; pass < kResolvingPasses; ++pass) {
            for (const int stage : m_fixedOrder)
                m_graph.Fix(stage, Solve(stage).sequences);
        }
    }
    m_value = m_graph.TotalWeightedTardiness();
    ImproveStages();
    m_out << "Initial Value = " << m_value << std::endl;
    return Current();
}

TSchedule TDecomposition::Refine()
{
    if (m_value == 0) {
        m_out << "0 tardiness. Optimal!" << std::endl;
        return Current();
    }

    for (int round = 0; round < kLocalSearchRounds; ++round) {
        const TSchedule found = SearchLocally(m_shop, m_graph.Sequences(), m_random, m_out);
        for (int stage = 0; stage < m_shop.StageCount(); ++stage)
            m_graph.Fix(stage, found.stages[stage]);

        const TValue before = std::exchange(m_value, found.value);
        if (m_value == 0)
            break;
        if (m_value < before)
            m_out << " New Value = " << m_value << std::endl;
        ImproveStages();
    }
    m_out << "\n\nTotal Weighted Tardiness =    " << m_value << std::flush;
    return Current();
}

/// Leaves the stage open.
TStageSolution TDecomposition::Solve(int stage)
{
    m_graph.Unfix(stage);
    return SolveStage(m_graph.StageProblem(stage), m_random);
}

/// Fixes the first open stage whose problem has the largest value.
void TDecomposition::FixBottleneck()
{
    int bottleneck = 0;
    TStageSolution hardest{{}, -1};
    for (int stage = 0; stage < m_shop.StageCount(); ++stage) {
        if (std::ranges::count(m_fixedOrder, stage) > 0)
            continue;
        if (TStageSolution solution = Solve(stage); solution.value > hardest.value) {
            hardest = std::move(solution);
            bottleneck = stage;
        }
    }
    m_graph.Fix(bottleneck, std::move(hardest.sequences));
    m_fixedOrder.push_back(bottleneck);
}

/// Solves the stages again and keeps what lowers the tardiness of the whole schedule.
void TDecomposition::ImproveStages()
{
    for (int pass = 0; pass < kImprovementPasses; ++pass) {
        for (const int stage : m_fixedOrder) {
            TStageSequences kept = m_graph.Sequences()[stage];
            m_graph.Fix(stage, Solve(stage).sequences);
            if (const TValue value = m_graph.TotalWeightedTardiness(); value < m_value)
                m_value = value;
            else
                m_graph.Fix(stage, std::move(kept));
        }
    }
}

} // namespace Vqls
