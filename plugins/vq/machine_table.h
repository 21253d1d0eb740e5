#pragma once

#include "plugins/vq/workcenter.h"

#include <vector>

namespace Vq {

/// Where one machine stands while a list scheduler places operations.
struct TMachineState
{
    int number;
    const TMach* machine;
    double freeTime;
    const TOp* last; ///< null until it has an operation
};

/// The state of a workcenter's machines during list scheduling.
class TMachineTable
{
public:
    /// Enters a machine that is idle from its availability date on.
    void Add(const TMach& machine)
    {
        m_states.push_back({machine.number, &machine, machine.availability, nullptr});
    }

    int Count() const { return static_cast<int>(m_states.size()); }
    auto begin() const { return m_states.begin(); }
    auto end() const { return m_states.end(); }

    /// Null for a machine that is not in the table.
    const TMachineState* Find(const TMach& machine) const
    {
        const std::size_t index = IndexOf(machine);
        return index < m_states.size() ? &m_states[index] : nullptr;
    }

    /// Notes that the operation starts on the machine, which must be in the table, at that time.
    void Occupy(const TMach& machine, const TOp& operation, double start)
    {
        TMachineState& state = m_states[IndexOf(machine)];
        state.freeTime = start + machine.Duration(operation);
        state.last = &operation;
    }

    double averageProcessing = 0; ///< of the workcenter
    double averageSetup = 0;

private:
    std::size_t IndexOf(const TMach& machine) const
    {
        // A workcenter's machines are numbered in a row, which spares the rules' inner loop the search.
        if (!m_states.empty()) {
            const auto guess = static_cast<std::size_t>(machine.number - m_states.front().number);
            if (guess < m_states.size() && m_states[guess].number == machine.number)
                return guess;
        }
        return std::ranges::find(m_states, machine.number, &TMachineState::number) - begin();
    }

    std::vector<TMachineState> m_states;
};

} // namespace Vq
