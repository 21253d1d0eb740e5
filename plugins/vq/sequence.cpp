#include "plugins/vq/sequence.h"

#include <cstdio>

namespace Vq {

const TSequence& TSequenceList::Merge(const TSequence& sequence)
{
    TSequence& own = FindOrAdd(sequence.Machine());
    for (const int operation : sequence)
        own.Append(operation);
    return own;
}

void TSequenceList::MergeAll(const TSequenceList& list)
{
    for (const TSequence& sequence : list)
        Merge(sequence);
}

const TSequence* TSequenceList::FindByMachine(int machine) const
{
    const auto found = std::ranges::find(m_sequences, machine, &TSequence::Machine);
    return found == end() ? nullptr : &*found;
}

TSequence* TSequenceList::FindByOperation(int operation)
{
    for (TSequence& sequence : m_sequences) {
        if (sequence.Contains(operation))
            return &sequence;
    }
    return nullptr;
}

int TSequenceList::LastOnMachine(int machine) const
{
    const TSequence* sequence = FindByMachine(machine);
    return sequence ? sequence->Last() : 0;
}

bool TSequenceList::RemoveAt(int position)
{
    if (position < 1 || position > Count())
        return false;
    m_sequences.erase(begin() + (position - 1));
    return true;
}

void TSequenceList::Remove(const TSequence& sequence)
{
    const auto found = std::ranges::find(m_sequences, sequence.Machine(), &TSequence::Machine);
    RemoveAt(static_cast<int>(found - m_sequences.begin()) + 1);
}

std::string TSequenceList::ResultText() const
{
    constexpr int kFiveDigits = 100000;
    std::string text;
    for (const TSequence& sequence : m_sequences) {
        char heading[32];
        std::snprintf(heading, sizeof heading, "Machine %05d: ", sequence.Machine() % kFiveDigits);
        text += heading;
        const char* separator = "";
        for (const int operation : sequence)
            text.append(std::exchange(separator, ", ")).append(std::to_string(operation));
        text += '\n';
    }
    return text;
}

TSequence& TSequenceList::FindOrAdd(int machine)
{
    const auto found = std::ranges::find(m_sequences, machine, &TSequence::Machine);
    return found == m_sequences.end() ? m_sequences.emplace_back(machine) : *found;
}

} // namespace Vq
