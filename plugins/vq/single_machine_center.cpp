#include "plugins/vq/single_machine_center.h"

#include "plugins/vq/random_stream.h"

namespace Vq {

namespace {

/// A shorter run of critical operations gets no random swaps.
constexpr int kShortestRun = 4;

} // namespace

T1MC_Center::T1MC_Center(const TTool& tool) : TTool(tool), m_machine(&tool.Workcenter().Machines().front())
{
    UpdateWork(false);
}

void T1MC_Center::AssignCenter(const T1MC_Center& other)
{
    CopyTool(other);
    m_machine = other.m_machine;
}

void T1MC_Center::Schedule(TDispatchRule rule)
{
    TMachineTable table = EmptyMachineTable();
    table.Add(*m_machine);
    ScheduleOn(table, rule);
}

bool T1MC_Center::BlockMoves()
{
    if (MachineSequence().IsEmpty())
        return false;
    UpdateWork(false);
    T1MC_Center trial(*this);
    const bool improvedBackward = MoveTowardsEnd(trial);
    const bool improvedForward = MoveTowardsFront(trial);
    return improvedBackward || improvedForward;
}

void T1MC_Center::RandomBlockSwaps(int trials, TRandomStream& random)
{
    UpdateWork(false);
    double best = Evaluate();
    const TArrayL2 blocks = SwapBlocks();
    if (blocks.Size() == 0)
        return;

    TSequence bestSequence = MachineSequence();
    for (int trial = 0; trial < trials; ++trial) {
        const TArrayL& block = blocks[random.Uniform(blocks.Size()) - 1];
        const int first = random.Uniform(block.Size());
        int second = random.Uniform(block.Size());
        while (second == first)
            second = random.Uniform(block.Size());

        TSequence sequence = bestSequence;
        sequence.Swap(sequence.IndexOf(block[first - 1]), sequence.IndexOf(block[second - 1]));
        ResetWork();
        ApplyGiven(sequence);
        if (const double value = Evaluate(); value < best) {
            best = value;
            bestSequence = sequence;
        }
    }
    ResetWork();
    ApplyGiven(bestSequence);
}

const TSequence& T1MC_Center::MachineSequence() const
{
    static const TSequence none;
    const TSequence* sequence = Sequences().FindByMachine(m_machine->number);
    return sequence ? *sequence : none;
}

/// The unbroken run of critical operations around one: those before it, nearest first, then it and the rest.
TStack T1MC_Center::CriticalRunAround(int operation) const
{
    const TSequence& sequence = MachineSequence();
    TStack run;
    const auto walk = [&](int position, int step) {
        for (; sequence.At(position) && Work().Node(sequence.At(position)).IsCritical(); position += step)
            run.Append(sequence.At(position));
    };
    walk(sequence.IndexOf(operation) - 1, -1);
    walk(sequence.IndexOf(operation), +1);
    return run;
}

/// The operations of the run that end a longest path to a sink.
TStack T1MC_Center::SinkBlock(int operation) const
{
    TStack block;
    for (const int member : CriticalRunAround(operation)) {
        const TNode& node = Work().Node(member);
        const auto endsPath = [&](const TArc& arc) {
            const TNode& target = Work().Target(arc);
            return target.IsSink() && NearlyEqual(target.Head, node.Head + arc.length);
        };
        if (std::ranges::any_of(node.Out, endsPath))
            block.Append(member);
    }
    return block;
}

/// The operations of the run that start as early as their release allows.
TStack T1MC_Center::SourceBlock(int operation) const
{
    TStack block;
    for (const int member : CriticalRunAround(operation)) {
        if (NearlyEqual(Work().Node(member).Head,
                        Work().Node(kSource).Head + Work().ArcLength(kSource, member)))
            block.Append(member);
    }
    return block;
}

/// Whether `other` ends a longest path to a sink that lies further from it than from `operation`.
bool T1MC_Center::EndsLonger(int operation, int other) const
{
    const TNode& node = Work().Node(other);
    return std::ranges::any_of(node.Out, [&](const TArc& arc) {
        const TNode& sink = Work().Target(arc);
        if (!sink.IsSink() || sink.Head != node.Head + arc.length)
            return false;
        const double ownLength = Work().ArcLength(operation, sink.Id);
        return arc.length > (ownLength == kInfinity ? 0 : ownLength);
    });
}

/// The long runs of critical operations. A run loses its two ends, unless it closes the sequence.
TArrayL2 T1MC_Center::SwapBlocks() const
{
    TArrayL2 blocks;
    TArrayL run;
    for (const int operation : MachineSequence()) {
        if (Work().Node(operation).IsCritical()) {
            run.Append(operation);
            continue;
        }
        if (run.Size() >= kShortestRun) {
            TArrayL& block = blocks.Row(blocks.Size());
            for (int index = 1; index < run.Size() - 1; ++index)
                block.Append(run[index]);
        }
        run.Clear();
    }
    if (run.Size() >= kShortestRun)
        blocks.Append(run);
    return blocks;
}

/// From the back: tries each critical operation behind the later ones that end a longest path.
bool T1MC_Center::MoveTowardsEnd(T1MC_Center& trial)
{
    bool improved = false;
    bool needsBlock = true;
    TStack block;
    for (int position = MachineSequence().Count() - 1; position >= 1; --position) {
        const int moved = MachineSequence().At(position);
        if (!Work().Node(moved).IsCritical()) {
            needsBlock = true;
            continue;
        }
        if (std::exchange(needsBlock, false))
            block = SinkBlock(moved);
        for (const int anchor : block) {
            if (Work().Node(anchor).Head > Work().Node(moved).Head && EndsLonger(moved, anchor) &&
                TryMove(trial, &TTool::MoveAfter, moved, anchor)) {
                improved = needsBlock = true;
                break;
            }
        }
    }
    return improved;
}

/// From the front: tries each critical operation before the earlier ones that start a longest path.
/// Unlike the backward pass, it keeps its block across operations that are not critical.
bool T1MC_Center::MoveTowardsFront(T1MC_Center& trial)
{
    bool improved = false;
    bool needsBlock = true;
    TStack block;
    for (int position = 2; position <= MachineSequence().Count(); ++position) {
        const int moved = MachineSequence().At(position);
        if (!Work().Node(moved).IsCritical())
            continue;
        if (std::exchange(needsBlock, false))
            block = SourceBlock(moved);
        for (const int anchor : block) {
            if (Work().Node(anchor).Head < Work().Node(moved).Head &&
                TryMove(trial, &TTool::MoveBefore, moved, anchor)) {
                improved = needsBlock = true;
                break;
            }
        }
    }
    return improved;
}

/// Makes the move on `trial`, a copy of this center, and adopts it when it is strictly better. Either way
/// both have the same sequence again afterwards.
bool T1MC_Center::TryMove(T1MC_Center& trial, void (TTool::*move)(int, int), int moved, int anchor)
{
    (trial.*move)(moved, anchor);
    if (trial.Evaluate() < Evaluate()) {
        AssignCenter(trial);
        UpdateWork(false);
        return true;
    }

    if (const int before = MachineSequence().Before(moved))
        trial.MoveAfter(moved, before);
    else
        trial.MoveBefore(moved, MachineSequence().After(moved));
    return false;
}

} // namespace Vq
