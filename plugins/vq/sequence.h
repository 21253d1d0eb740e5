#pragma once

#include "plugins/vq/lists.h"

#include <string>
#include <vector>

namespace Vq {

/// The numbers of one machine's operations, in processing order.
class TSequence : public TStack
{
public:
    explicit TSequence(int machine = 0, std::initializer_list<int> operations = {})
        : TStack(operations), m_machine(machine)
    {}

    int Machine() const { return m_machine; }
    /// Whether both hold the same operations in the same order, on whichever machines.
    bool Equal(const TSequence& other) const { return std::ranges::equal(*this, other); }

    /// The neighbours of an operation of the sequence; 0 where it has none.
    int Before(int operation) const { return At(IndexOf(operation) - 1); }
    int After(int operation) const { return At(IndexOf(operation) + 1); }

private:
    int m_machine;
};

/// At most one sequence for each machine, in the order in which the machines got them.
/// A pointer to a sequence is good until the list gains or loses one.
class TSequenceList
{
public:
    int Count() const { return static_cast<int>(m_sequences.size()); }
    bool IsEmpty() const { return m_sequences.empty(); }
    auto begin() const { return m_sequences.begin(); }
    auto end() const { return m_sequences.end(); }
    void Clear() { m_sequences.clear(); }

    void AppendOperation(int machine, int operation) { FindOrAdd(machine).Append(operation); }
    /// Appends the operations to those that the machine already has, and returns its sequence.
    const TSequence& Merge(const TSequence& sequence);
    void MergeAll(const TSequenceList& list);

    const TSequence* FindByMachine(int machine) const;
    TSequence* FindByOperation(int operation);
    /// 0 when the machine has no operation.
    int LastOnMachine(int machine) const;

    /// Deletes the sequence at a position counted from 1; false outside 1..count.
    bool RemoveAt(int position);
    /// Deletes the sequence of the same machine.
    void Remove(const TSequence& sequence);

    /// One line for each sequence: "Machine 00007: 3, 12, 5".
    std::string ResultText() const;

private:
    TSequence& FindOrAdd(int machine);

    std::vector<TSequence> m_sequences;
};

} // namespace Vq
