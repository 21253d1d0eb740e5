#include "plugins/vq/shifting_bottleneck.h"

#include "plugins/vq/problem.h"
#include "plugins/vq/random_stream.h"
#include "plugins/vq/strategy.h"
#include "plugins/vq/tool.h"

namespace Vq {

namespace {

constexpr int kLocalDepth = 4;

void FillFor(TTool& tool, const TProblem& problem, const TWorkcenter& workcenter,
             TObjectiveFunction objective)
{
    TDGraph restricted;
    problem.RestrictTo(workcenter, restricted);
    tool.Fill(problem, workcenter, restricted);
    tool.SetObjective(objective);
}

/// Leaves the workcenter with the largest measure, the first of equal ones, in `bottleneck`, and returns
/// that measure.
double FindBottleneck(const TProblem& problem, const TStackP<const TWorkcenter>& unfixed,
                      const TStrategy& strategy, TTool& bottleneck)
{
    TTool tool;
    double largest = -kInfinity;
    for (const TWorkcenter* workcenter : unfixed) {
        FillFor(tool, problem, *workcenter, strategy.objective);
        const double measure = strategy.measure(tool);
        if (measure > largest || workcenter == unfixed.At(1)) {
            largest = measure;
            bottleneck.CopyTool(tool);
        }
    }
    return largest;
}

void Reoptimise(TProblem& problem, const TStackP<const TWorkcenter>& fixed, const TStepFunction& step,
                TObjectiveFunction objective, int depth)
{
    TTool tool;
    double best = problem.Objective(objective);
    for (int back = 1; back <= depth && back < fixed.Count(); ++back) {
        const TWorkcenter& workcenter = *fixed.At(fixed.Count() - back);
        const TSequenceList saved = problem.SaveSequences(workcenter);
        problem.UnfixWorkcenter(workcenter);

        FillFor(tool, problem, workcenter, objective);
        const double value = step(tool);
        problem.FixAll(value < best ? tool.Sequences() : saved);
        best = std::min(best, value);
    }
}

} // namespace

void ShiftBottlenecks(TProblem& problem, const TStrategy& strategy, bool hasSetups,
                      const TPhaseCallback& onPhase)
{
    TRandomStream random;
    const TStepFunction step = [&](TTool& tool) {
        return (hasSetups ? strategy.stepWithSetups : strategy.step).Apply(tool, random);
    };

    problem.Reset();
    TStackP<const TWorkcenter> unfixed;
    TStackP<const TWorkcenter> fixed;
    for (const TWorkcenter& workcenter : problem.Workcenters())
        unfixed.Append(&workcenter);

    TTool bottleneck;
    double previousValue = kInfinity;
    while (!unfixed.IsEmpty()) {
        onPhase(TPhase::FindBottleneck);
        const double measure = FindBottleneck(problem, unfixed, strategy, bottleneck);

        // A workcenter whose quick schedule leaves the value as it was needs no search.
        onPhase(TPhase::SequenceBottleneck);
        if (!NearlyEqual(previousValue, measure))
            step(bottleneck);
        problem.FixAll(bottleneck.Sequences());
        fixed.Append(unfixed.RemoveAt(unfixed.IndexOf(&bottleneck.Workcenter())));
        previousValue = problem.Objective(strategy.objective);

        onPhase(TPhase::LocalReoptimisation);
        LocalReoptimise(problem, fixed, step, strategy.objective);
    }

    onPhase(TPhase::GlobalReoptimisation);
    GlobalReoptimise(problem, fixed, step, strategy.objective);
}

void LocalReoptimise(TProblem& problem, const TStackP<const TWorkcenter>& fixed, const TStepFunction& step,
                     TObjectiveFunction objective)
{
    Reoptimise(problem, fixed, step, objective, kLocalDepth);
}

void GlobalReoptimise(TProblem& problem, const TStackP<const TWorkcenter>& fixed, const TStepFunction& step,
                      TObjectiveFunction objective)
{
    Reoptimise(problem, fixed, step, objective, fixed.Count());
}

} // namespace Vq
