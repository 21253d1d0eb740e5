#pragma once

#include "plugins/vq/tool.h"

namespace Vq {

/// The tool with which a step sequences a workcenter of one machine: a rule gives a first sequence, and
/// two local searches rearrange its critical operations.
class T1MC_Center : public TTool
{
public:
    /// Starts from the tool's sequence, when it has one.
    explicit T1MC_Center(const TTool& tool);

    /// Takes over everything from another center.
    void AssignCenter(const T1MC_Center& other);

    void Schedule(TDispatchRule rule) override;

    /// One backward and one forward pass that move critical operations within their blocks.
    /// Returns whether the schedule got better.
    bool BlockMoves();

    /// Swaps two operations of a critical block, so many times, and keeps each swap that helps.
    void RandomBlockSwaps(int trials, TRandomStream& random);

private:
    /// Empty until there is one.
    const TSequence& MachineSequence() const;

    TStack CriticalRunAround(int operation) const;
    TStack SinkBlock(int operation) const;
    TStack SourceBlock(int operation) const;
    bool EndsLonger(int operation, int other) const;
    TArrayL2 SwapBlocks() const;

    bool MoveTowardsEnd(T1MC_Center& trial);
    bool MoveTowardsFront(T1MC_Center& trial);
    bool TryMove(T1MC_Center& trial, void (TTool::*move)(int, int), int moved, int anchor);

    const TMach* m_machine;
};

} // namespace Vq
