#pragma once

#include "plugins/quarry/environment.h"
#include "plugins/quarry/shop.h"

#include <limits>
#include <optional>

namespace Quarry {

class TScheduleGraph;
struct TObjective;

/// Alternates between a descent of improving moves (small steps) and a random walk under the Metropolis
/// rule (a large step), whose temperature adapts itself. After a long stall comes one very large step.
class TLocalSearch
{
public:
    enum class EOutcome {
        TimeUp,
        Optimal, ///< the search proved its best schedule optimal, and said so
        Cycle,   ///< the start schedule was not feasible
    };

    /// Receives the start schedule, and each better one as soon as it is found.
    using TKeeper = std::function<void(const TSequences&)>;

    /// The graph holds the start schedule.
    TLocalSearch(TScheduleGraph& graph, const TObjective& objective, const TEnvironment& environment,
                 TKeeper keeper);

    /// Runs until the limit has passed, but at least one descent and one walk.
    EOutcome search(std::chrono::seconds timeLimit);

    std::int64_t BestValue() const { return m_best; }

private:
    enum class EStep { Small, Large };

    void Start();
    void Iterate();
    void descent();
    bool ImproveOnce();
    int DrawWalkLength(bool veryLarge);
    void Walk(int length, bool veryLarge);
    bool accept(std::int64_t value);
    void AdaptTemperature();
    void CheckClock();

    std::optional<std::int64_t> Evaluate();
    void Adopt(std::int64_t value, EStep step);
    void save_best();
    void CheckCriticalPairs();
    void DeclareOptimal(const char* reason);

    TScheduleGraph& m_graph;
    const TObjective& m_objective;
    const TEnvironment& m_environment;
    TKeeper m_keeper;

    std::chrono::steady_clock::time_point m_deadline;
    bool m_timeUp = false;
    bool m_optimal = false;

    std::int64_t m_current = 0;
    std::int64_t m_best = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_recentBest = 0; ///< the best descent since the last very large step
    int m_stalledIterations = 0;

    double m_temperature;
    std::int64_t m_steps = 0; ///< iterations and moves of walks
    int m_triedWorse = 0;
    int m_acceptedWorse = 0;
};

} // namespace Quarry
