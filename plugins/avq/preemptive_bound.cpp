#include "plugins/avq/preemptive_bound.h"

#include "plugins/avq/chain/failure.h"

#include <algorithm>
#include <numeric>

namespace Avq {

namespace {

/// A stretch of time in which one operation runs.
struct TPiece
{
    int position = 0;
    TTime start = 0;
    TTime end = 0;
};

/// At every moment, runs the released operation with the largest tail.
std::vector<TPiece> LargestTailFirst(const TOneMachineProblem& problem)
{
    std::vector<int> unfinished(problem.Size());
    std::iota(unfinished.begin(), unfinished.end(), 0);
    std::ranges::sort(unfinished, {},
                      [&](int position) { return std::pair(problem.Head(position), position); });
    std::vector<TTime> done(problem.Size());

    std::vector<TPiece> pieces;
    pieces.reserve(2 * unfinished.size());
    for (TTime now = 0; !unfinished.empty(); now = pieces.back().end) {
        now = std::max(now, problem.Head(unfinished.front()));
        auto running = unfinished.begin();
        auto waiting = unfinished.begin();
        for (; waiting != unfinished.end() && problem.Head(*waiting) <= now; ++waiting) {
            if (problem.Tail(*waiting) >= problem.Tail(*running))
                running = waiting;
        }

        const int position = *running;
        const TTime finish = now + problem.Time(position) - done[position];
        const auto preempting = std::find_if(waiting, unfinished.end(), [&](int other) {
            return problem.Head(other) < finish && problem.Tail(other) > problem.Tail(position);
        });
        if (preempting == unfinished.end()) {
            pieces.push_back({position, now, finish});
            unfinished.erase(running);
        } else {
            pieces.push_back({position, now, problem.Head(*preempting)});
            done[position] += problem.Head(*preempting) - now;
        }
    }
    return pieces;
}

/// Smallest head + total time + smallest tail of the operations that keep the machine busy up to the piece.
TTime CriticalSetValue(const TOneMachineProblem& problem, const std::vector<TPiece>& pieces, std::size_t last)
{
    const TTime tail = problem.Tail(pieces[last].position);
    TPositionSet critical;
    critical.Insert(pieces[last].position);
    for (std::size_t i = last; i > 0; --i) {
        const TPiece& before = pieces[i - 1];
        if (before.end < pieces[i].start || problem.Tail(before.position) < tail)
            break;
        critical.Insert(before.position);
    }

    TTime head = kInfinity;
    TTime work = 0;
    for (const int position : critical) {
        head = std::min(head, problem.Head(position));
        work += problem.Time(position);
    }
    return head + work + tail;
}

} // namespace

TTime PreemptiveBound(const TOneMachineProblem& problem)
{
    const std::vector<TPiece> pieces = LargestTailFirst(problem);
    const auto delivery = [&](const TPiece& piece) { return piece.end + problem.Tail(piece.position); };
    const auto last = std::ranges::max_element(pieces, {}, delivery);
    if (CriticalSetValue(problem, pieces, last - pieces.begin()) != delivery(*last))
        throw Chain::TFailure("Error in Lower Bound \n");
    return delivery(*last);
}

} // namespace Avq
