#include "plugins/vq/workcenter.h"

namespace Vq {

TWorkcenter::TWorkcenter(const TWorkcenter& other)
    : number(other.number), name(other.name), m_machines(other.m_machines), m_operations(other.m_operations)
{
    for (TMach& machine : m_machines)
        machine.workcenter = this;
}

void TWorkcenter::Clear()
{
    m_machines.clear();
    m_operations.Clear();
    number = 0;
}

void TWorkcenter::ClearOperationLists()
{
    m_operations.Clear();
    for (TMach& machine : m_machines)
        machine.operations.Clear();
}

void TWorkcenter::AddMachine(const TMach& machine)
{
    if (!FindMachine(machine.number))
        m_machines.emplace_back(machine).workcenter = this;
}

const TMach* TWorkcenter::FindMachine(int machineNumber) const
{
    const auto found = std::ranges::find(m_machines, machineNumber, &TMach::number);
    return found == m_machines.end() ? nullptr : &*found;
}

TMach* TWorkcenter::FindMachine(int machineNumber)
{
    return const_cast<TMach*>(std::as_const(*this).FindMachine(machineNumber));
}

bool TWorkcenter::HasOperation(int operationNumber) const
{
    return std::ranges::any_of(m_operations,
                               [=](const TOp* operation) { return operation->number == operationNumber; });
}

void TWorkcenterList::ClearOperationLists()
{
    for (TWorkcenter& workcenter : m_workcenters)
        workcenter.ClearOperationLists();
}

TWorkcenter* TWorkcenterList::WorkcenterOfMachine(int machineNumber)
{
    for (TWorkcenter& workcenter : m_workcenters) {
        if (workcenter.FindMachine(machineNumber))
            return &workcenter;
    }
    return nullptr;
}

TMach* TWorkcenterList::FindMachine(int machineNumber)
{
    TWorkcenter* workcenter = WorkcenterOfMachine(machineNumber);
    return workcenter ? workcenter->FindMachine(machineNumber) : nullptr;
}

} // namespace Vq
