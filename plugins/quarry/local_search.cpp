#include "plugins/quarry/local_search.h"

#include "corvu/foundation/math/random.h"
#include "plugins/quarry/objective.h"
#include "plugins/quarry/schedule_graph.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Quarry {

namespace {

constexpr double kStartTemperature = 250.0;
constexpr double kTargetAcceptance = 0.25; // the wanted share of the worsening moves
constexpr int kStepsPerAdaptation = 50;

constexpr int kStallLimit = 400;
constexpr int kVeryLargeLength = 1000;
constexpr double kCoolingAfterVeryLarge = 10;

/// A walk makes `base` moves and fewer than `spread` more: the worse the last descent, the longer.
struct TWalkLength
{
    int base;
    int spread;
};

constexpr TWalkLength kWalkFromBest{5, 20};
constexpr TWalkLength kWalkFromNear{10, 40};
constexpr TWalkLength kWalkFromFar{10, 100};
constexpr double kNearFactor = 1.1;
constexpr std::int64_t kNearDistance = 20;

} // namespace

TLocalSearch::TLocalSearch(TScheduleGraph& graph, const TObjective& objective,
                           const TEnvironment& environment, TKeeper keeper)
    : m_graph(graph), m_objective(objective), m_environment(environment), m_keeper(std::move(keeper)),
      m_temperature(kStartTemperature)
{}

TLocalSearch::EOutcome TLocalSearch::search(std::chrono::seconds timeLimit)
{
    const std::optional<std::int64_t> value = Evaluate();
    if (!value) {
        m_environment.console << "Cycling occurs!!\n";
        return EOutcome::Cycle;
    }
    m_current = m_best = m_recentBest = *value;
    if (!m_optimal)
        Start();

    m_deadline = m_environment.clock() + timeLimit;
    while (!m_timeUp && !m_optimal)
        Iterate();
    return m_optimal ? EOutcome::Optimal : EOutcome::TimeUp;
}

void TLocalSearch::Start()
{
    m_environment.console << "\nFirst Solution: " << m_current << '\n';
    m_graph.commit();
    m_graph.critical_pairs_all();
    CheckCriticalPairs();
}

void TLocalSearch::Iterate()
{
    descent();
    if (m_optimal)
        return;
    m_recentBest = std::min(m_recentBest, m_current);
    m_stalledIterations = m_current > m_recentBest ? m_stalledIterations + 1 : 0;
    ++m_steps;

    const bool veryLarge = m_stalledIterations >= kStallLimit;
    if (veryLarge) {
        m_environment.console << "***** Very large step *****\n";
        m_temperature *= m_temperature;
    }
    const int length = DrawWalkLength(veryLarge);
    CheckClock();
    Walk(length, veryLarge);
    if (veryLarge) {
        m_temperature /= kCoolingAfterVeryLarge;
        m_stalledIterations = 0;
        m_recentBest = m_current;
    }
}

void TLocalSearch::descent()
{
    while (!m_optimal && ImproveOnce()) {
    }
}

/// Goes once round the critical pairs, from a random one back to it, and adopts the first improving move.
bool TLocalSearch::ImproveOnce()
{
    const int count = m_graph.CriticalPairCount();
    const int first = m_environment.random.Uniform(count);
    for (int tried = 0; tried <= count; ++tried) {
        m_graph.move_compound((first + tried) % count);
        if (const std::optional<std::int64_t> value = Evaluate(); value && *value < m_current) {
            Adopt(*value, EStep::Small);
            return true;
        }
        m_graph.undo_compound();
    }
    return false;
}

int TLocalSearch::DrawWalkLength(bool veryLarge)
{
    const bool isNear = static_cast<double>(m_current) <= kNearFactor * static_cast<double>(m_recentBest) ||
                        m_current - m_recentBest <= kNearDistance;
    const TWalkLength length = m_current == m_recentBest ? kWalkFromBest
                               : isNear                  ? kWalkFromNear
                                                         : kWalkFromFar;
    return (veryLarge ? kVeryLargeLength : length.base) + m_environment.random.Uniform(length.spread);
}

void TLocalSearch::Walk(int length, bool veryLarge)
{
    for (int move = 0; move < length && !m_optimal; ++move, ++m_steps) {
        m_graph.move_compound(m_environment.random.Uniform(m_graph.CriticalPairCount()));
        if (const std::optional<std::int64_t> value = Evaluate(); value && accept(*value))
            Adopt(*value, EStep::Large);
        else
            m_graph.undo_compound();

        if (!veryLarge && m_steps % kStepsPerAdaptation == 0) {
            AdaptTemperature();
            CheckClock();
        }
    }
}

/// The Metropolis rule.
bool TLocalSearch::accept(std::int64_t value)
{
    if (value <= m_current)
        return true;
    ++m_triedWorse;
    const bool accepted =
        std::exp(static_cast<double>(m_current - value) / m_temperature) > m_environment.random.Uniform();
    if (accepted)
        ++m_acceptedWorse;
    return accepted;
}

void TLocalSearch::AdaptTemperature()
{
    if (m_acceptedWorse > 0)
        m_temperature *= kTargetAcceptance / (static_cast<double>(m_acceptedWorse) / m_triedWorse);
    m_triedWorse = m_acceptedWorse = 0;
}

void TLocalSearch::CheckClock()
{
    if (m_environment.clock() > m_deadline)
        m_timeUp = true;
}

/// The value of the schedule under test, which is kept if it is the best so far; none for a cycle.
std::optional<std::int64_t> TLocalSearch::Evaluate()
{
    if (!m_graph.evaluate_heads())
        return std::nullopt;
    const std::int64_t value = m_graph.evaluate_objective();
    if (value < m_best)
        save_best();
    if (value == 0) {
        m_best = 0;
        DeclareOptimal("Optimal value (=0)!!\n");
    }
    return value;
}

/// Makes the schedule under test the current one.
void TLocalSearch::Adopt(std::int64_t value, EStep step)
{
    if (m_optimal)
        return;
    m_graph.commit();
    m_current = value;
    if (value < m_best) {
        m_best = value;
        m_environment.console << (step == EStep::Small ? "Small Step: " : "Large Step: ") << value << '\n';
    }
    if (step == EStep::Large || m_objective.IsMaximum())
        m_graph.critical_pairs_max();
    else
        m_graph.critical_pairs_all();
    CheckCriticalPairs();
}

void TLocalSearch::save_best()
{
    m_keeper(m_graph.Sequences());
}

void TLocalSearch::CheckCriticalPairs()
{
    if (m_graph.CriticalPairCount() == 0)
        DeclareOptimal("Optimal value (no critical edges)!!\n");
}

void TLocalSearch::DeclareOptimal(const char* reason)
{
    m_environment.console << reason << "Exit Program!!\n";
    m_optimal = true;
}

} // namespace Quarry
