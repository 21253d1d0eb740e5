#include "plugins/vqls/stage_problem.h"

#include <optional>
#include <utility>

namespace Vqls {

TStageProblem::TStageProblem(int machineCount, std::vector<TStageJob> jobs)
    : m_machineCount(machineCount), m_jobs(std::move(jobs))
{
    for (const TStageJob& job : m_jobs) {
        TCostCurve& curve = m_curves.emplace_back();
        for (const TLocalDueDate& due : job.dueDates)
            curve.dates.push_back(due.date);
        std::ranges::sort(curve.dates);

        curve.sums.push_back(0);
        for (const TValue date : curve.dates)
            curve.sums.push_back(curve.sums.back() + date);
    }
}

TValue TStageProblem::Cost(const TJobOrder& order) const
{
    return FinalCost({}, order, 0, kNone);
}

TMachineSequence TStageProblem::BestAdjacentSwap(TJobOrder order) const
{
    TValue bestCost = Cost(order);
    std::optional<std::size_t> bestPlace;
    TProgress before;
    for (std::size_t place = 0; place + 1 < order.size(); ++place) {
        const TProgress swapped = After(After(before, order[place + 1]), order[place]);
        if (const TValue cost = FinalCost(swapped, order, place + 2, bestCost); cost < bestCost) {
            bestCost = cost;
            bestPlace = place;
        }
        before = After(before, order[place]);
    }
    if (bestPlace)
        std::swap(order[*bestPlace], order[*bestPlace + 1]);
    return {std::move(order), bestCost};
}

TJobOrder TStageProblem::CheapestInsertion(TJobOrder order, int job) const
{
    TValue bestCost = kNone;
    std::ptrdiff_t bestPlace = 0;
    TProgress before;
    for (std::ptrdiff_t place = 0; place <= std::ssize(order); ++place) {
        if (place > 0)
            before = After(before, order[place - 1]);
        if (const TValue cost = FinalCost(After(before, job), order, place, bestCost); cost < bestCost) {
            bestCost = cost;
            bestPlace = place;
        }
    }
    order.insert(order.begin() + bestPlace, job);
    return order;
}

TStageProblem::TProgress TStageProblem::After(TProgress progress, int job) const
{
    const TValue completion = m_jobs[job].Completion(progress.free);
    const TCostCurve& curve = m_curves[job];
    std::size_t missed = 0;
    while (missed < curve.dates.size() && curve.dates[missed] < completion)
        ++missed;
    const TValue tardiness = static_cast<TValue>(missed) * completion - curve.sums[missed];
    return {completion, progress.cost + m_jobs[job].weight * tardiness};
}

/// Goes on with the order's jobs from that position, but gives up once the cost has reached the limit.
TValue TStageProblem::FinalCost(TProgress progress, const TJobOrder& order, std::size_t from,
                                TValue limit) const
{
    for (std::size_t place = from; place < order.size() && progress.cost < limit; ++place)
        progress = After(progress, order[place]);
    return progress.cost;
}

} // namespace Vqls
