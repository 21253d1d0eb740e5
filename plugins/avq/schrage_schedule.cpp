#include "plugins/avq/schrage_schedule.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Avq {

namespace {

/// The entry of the operation to start next. Heads and tails alone would not keep an operation behind a
/// predecessor of time 0, so those with unscheduled predecessors are passed over.
int& ChooseNext(const TOneMachineProblem& problem, std::span<int> unscheduled, TPositionSet scheduled,
                const std::vector<TTime>& heads, TTime now)
{
    const auto isFree = [&](int position) { return problem.Predecessors(position).IsSubsetOf(scheduled); };
    TTime earliest = kInfinity;
    for (const int position : unscheduled) {
        if (isFree(position))
            earliest = std::min(earliest, heads[position]);
    }
    now = std::max(now, earliest);

    int* chosen = nullptr;
    for (int& position : unscheduled) {
        if (isFree(position) && heads[position] <= now &&
            (!chosen || problem.Tail(position) >= problem.Tail(*chosen)))
            chosen = &position;
    }
    return *chosen;
}

} // namespace

TSchrageSchedule::TSchrageSchedule(const TOneMachineProblem& problem)
    : sequence(problem.Size()), entries(problem.Size())
{
    std::iota(sequence.begin(), sequence.end(), 0);
    std::vector<TTime> heads(problem.Size());
    for (const int position : sequence)
        heads[position] = problem.Head(position);
    std::vector<int> delayPredecessors(problem.Size(), kNoPosition);

    TPositionSet scheduled;
    TTime now = 0;
    int previous = kNoPosition;
    for (int step = 0; step < problem.Size(); ++step) {
        std::swap(sequence[step],
                  ChooseNext(problem, std::span(sequence).subspan(step), scheduled, heads, now));
        const int position = sequence[step];
        if (heads[position] > now)
            entries[position] = {heads[position], delayPredecessors[position],
                                 delayPredecessors[position] != kNoPosition};
        else
            entries[position] = {now, previous, false};

        for (const int next : problem.Successors(position)) {
            const TTime delay = problem.Delay(position, next);
            if (heads[next] < Start(position) + delay) {
                heads[next] = Start(position) + delay;
                if (delay > problem.Time(position))
                    delayPredecessors[next] = position;
            }
        }

        now = Start(position) + problem.Time(position);
        if (now + problem.Tail(position) > value) {
            value = now + problem.Tail(position);
            last = position;
        }
        scheduled.Insert(position);
        previous = position;
    }
}

} // namespace Avq
