#include "plugins/vq/dispatch_rules.h"

#include "plugins/vq/machine_table.h"
#include "plugins/vq/problem.h"

namespace Vq {

namespace {

struct TPlacement
{
    const TMach* machine;
    double completion;
};

/// The machine that completes the candidate first. A setup may run before the job arrives.
TPlacement EarliestPlacement(const TMachineTable& table, const TCandidate& candidate, bool countSetups)
{
    const TOp& operation = *candidate.operation;
    TPlacement best{table.begin()->machine, kInfinity};
    for (const TMach* machine : operation.machines) {
        const TMachineState* state = table.Find(*machine);
        if (!state)
            continue;
        const double setup = countSetups ? machine->SetupTime(state->last, operation) : 0;
        const double completion =
            std::max(state->freeTime + setup, candidate.release) + machine->Duration(operation);
        if (completion < best.completion)
            best = {machine, completion};
    }
    return best;
}

/// The candidate that an idle machine would have to wait for least.
struct TArrival
{
    double release = kInfinity;
    double completion = kInfinity;
};

/// Drops the candidates for which a machine would stand idle although another one arrives sooner.
std::vector<TCandidate> WithoutNeedlessWaits(const TMachineTable& table,
                                             std::span<const TCandidate> candidates)
{
    std::vector<TArrival> arrivals(table.Count());
    const auto arrivalAt = [&](const TMachineState* state) -> TArrival& {
        return arrivals[state - &*table.begin()];
    };

    std::vector<TCandidate> kept;
    bool overtaken = false;
    for (const TCandidate& candidate : candidates) {
        bool keep = true;
        for (const TMach* machine : candidate.operation->machines) {
            const TMachineState* state = table.Find(*machine);
            if (!state || state->freeTime >= candidate.release)
                continue;
            TArrival& first = arrivalAt(state);
            if (first.release > candidate.release) {
                overtaken |= first.release < kInfinity;
                first = {candidate.release, candidate.release + machine->Duration(*candidate.operation)};
            }
            keep &= first.release == candidate.release;
        }
        if (keep)
            kept.push_back(candidate);
    }

    // One that was kept before a sooner arrival turned up stays unless that arrival fits in before it.
    if (overtaken) {
        std::erase_if(kept, [&](const TCandidate& candidate) {
            return std::ranges::any_of(candidate.operation->machines, [&](const TMach* machine) {
                const TMachineState* state = table.Find(*machine);
                return state && arrivalAt(state).completion < candidate.release;
            });
        });
    }
    return kept;
}

/// The score of the jobs' outcome when the operation starts at that time.
double ScoreOfStart(TOutcome outcome, const TDGraph& release, const TOp& operation, double start)
{
    const TArrayF paths = release.PathsToSinks(operation.number);
    for (int job = 0; job < outcome.JobCount(); ++job) {
        if (paths[job] > 0)
            outcome.completions.At(job) = std::max(outcome.completions[job], start + paths[job]);
    }
    return LookAheadScore(outcome);
}

} // namespace

TDispatch SmallestDueStartRule(const TProblem&, const TMachineTable& table,
                               std::span<const TCandidate> candidates, const TDGraph&)
{
    const TCandidate& chosen = *std::ranges::min_element(candidates, {}, &TCandidate::due);
    return {chosen.operation, ChooseMachine(table, chosen), true};
}

TDispatch ActiveScheduleRule(const TProblem&, const TMachineTable& table,
                             std::span<const TCandidate> candidates, const TDGraph&)
{
    const bool countSetups = table.averageSetup != 0;

    const TCandidate* chosen = &candidates.front();
    double earliestCompletion = kInfinity;
    for (const TCandidate& candidate : candidates) {
        if (candidate.release >= earliestCompletion)
            continue;
        const double completion = EarliestPlacement(table, candidate, countSetups).completion;
        if (completion < earliestCompletion) {
            earliestCompletion = completion;
            chosen = &candidate;
        }
    }

    double smallestDue = kInfinity;
    for (const TCandidate& candidate : candidates) {
        if (candidate.release <= earliestCompletion && candidate.due < smallestDue) {
            smallestDue = candidate.due;
            chosen = &candidate;
        }
    }
    return {chosen->operation, EarliestPlacement(table, *chosen, countSetups).machine, false};
}

TDispatch LookAheadRule(const TProblem& problem, const TMachineTable& table,
                        std::span<const TCandidate> candidates, const TDGraph& release)
{
    const bool countSetups =
        (table.averageProcessing == 0 ? problem.AverageSetupAll() : table.averageSetup) != 0;
    const TOutcome present = problem.Outcome(release);

    TDispatch decision{nullptr, nullptr, true};
    double bestScore = -kInfinity;
    double bestDue = kInfinity;
    for (const TCandidate& candidate : WithoutNeedlessWaits(table, candidates)) {
        const TOp& operation = *candidate.operation;
        const TPlacement placement = EarliestPlacement(table, candidate, countSetups);
        const double score =
            ScoreOfStart(present, release, operation, placement.completion - operation.processingTime);
        // Within the tolerance the smaller due start wins; beyond it the score must be higher, or lower by
        // the tolerance itself and no more.
        const bool better =
            score >= bestScore - kTolerance && (!NearlyEqual(score, bestScore) || candidate.due < bestDue);
        if (better || !decision.operation) {
            decision = {&operation, placement.machine, true};
            bestScore = score;
            bestDue = candidate.due;
        }
    }
    return decision;
}

const TMach* ChooseMachine(const TMachineTable& table, const TCandidate& candidate)
{
    return table.Count() == 1 ? table.begin()->machine : EarliestPlacement(table, candidate, true).machine;
}

double LookAheadScore(const TOutcome& outcome)
{
    double score = 0;
    for (int job = 0; job < outcome.JobCount(); ++job) {
        const double lateness = outcome.completions[job] - outcome.dueDates[job];
        score += outcome.weights[job] * (lateness > 0 ? lateness + 1 : std::exp(lateness));
    }
    return score;
}

} // namespace Vq
