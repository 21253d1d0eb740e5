#include "plugins/vq/strategy.h"

#include "plugins/vq/single_machine_center.h"
#include "plugins/vq/tool.h"

namespace Vq {

namespace {

constexpr int kBeamWidth = 3;
constexpr int kBeamSwapTrials = 50;
constexpr int kBlockSwapTrials = 70;

using enum TStep::TStart;
using enum TStep::TSearch;
using enum TStep::TBeamKind;

constexpr TStep kWithoutSetups{Saved, BlockMovesUntilStuck, Plain};
constexpr TStep kCompletionWithSetups{SmallestDueStart, BlockMovesThenSwaps, Improved};
constexpr TStep kLatenessWithSetups{Saved, BlockMovesThenSwaps, Plain};
constexpr TStep kTardinessWithSetups{LookAhead, BlockMovesThenSwaps, Plain};

// For the unweighted objectives the workbench gives every job the weight 1.
constexpr TStrategy kStrategies[] = {
    {1, "Cmax", Makespan, MeasureForMaximum, kWithoutSetups, kCompletionWithSetups},
    {2, "Lmax", MaximumLateness, MeasureForMaximum, kWithoutSetups, kLatenessWithSetups},
    {4, "sum(C)", WeightedCompletion, MeasureForSum, kWithoutSetups, kCompletionWithSetups},
    {5, "sum(T)", WeightedTardiness, MeasureForSum, kWithoutSetups, kTardinessWithSetups},
    {6, "sum(wC)", WeightedCompletion, MeasureForSum, kWithoutSetups, kCompletionWithSetups},
    {7, "sum(wT)", WeightedTardiness, MeasureForSum, kWithoutSetups, kTardinessWithSetups},
};

TSequenceList SequenceOneMachine(const TStep& step, const TTool& tool, TRandomStream& random)
{
    T1MC_Center center(tool);
    if (step.start == LookAhead)
        center.Schedule(LookAheadRule);
    else if (step.start == SmallestDueStart || center.Sequences().IsEmpty())
        center.Schedule(SmallestDueStartRule);

    if (step.search == BlockMovesUntilStuck) {
        while (center.BlockMoves()) {
        }
    } else {
        center.BlockMoves();
        center.RandomBlockSwaps(kBlockSwapTrials, random);
    }
    return center.Sequences();
}

TSequenceList SequenceParallelMachines(const TStep& step, const TTool& tool, TRandomStream& random)
{
    TMMC_Center center(tool);
    if (step.beam == Improved)
        center.BeamSearchImproved(kBeamWidth, kBeamSwapTrials, random);
    else
        center.BeamSearch(kBeamWidth);
    return center.Sequences();
}

} // namespace

double MeasureForMaximum(TTool& tool)
{
    tool.Schedule(tool.Workcenter().HasOneMachine() ? ActiveScheduleRule : SmallestDueStartRule);
    return tool.Evaluate();
}

double MeasureForSum(TTool& tool)
{
    tool.Schedule(tool.Workcenter().HasOneMachine() ? LookAheadRule : ActiveScheduleRule);
    return tool.Evaluate();
}

double TStep::Apply(TTool& tool, TRandomStream& random) const
{
    if (!tool.Workcenter().Operations().IsEmpty()) {
        const TSequenceList sequences = tool.Workcenter().HasOneMachine()
                                            ? SequenceOneMachine(*this, tool, random)
                                            : SequenceParallelMachines(*this, tool, random);
        tool.ResetWork();
        tool.ApplyAll(sequences);
    }
    return tool.Evaluate();
}

const TStrategy* FindStrategy(int code)
{
    const auto found = std::ranges::find(kStrategies, code, &TStrategy::code);
    return found == std::end(kStrategies) ? nullptr : found;
}

} // namespace Vq
