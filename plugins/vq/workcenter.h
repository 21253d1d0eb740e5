#pragma once

#include "plugins/vq/job.h"
#include "plugins/vq/lists.h"
#include "plugins/vq/setup.h"

#include <deque>
#include <string>

namespace Vq {

class TWorkcenter;

/// A machine of a workcenter.
struct TMach
{
    /// How long the operation occupies the machine, its setup aside.
    double Duration(const TOp& operation) const { return operation.processingTime / speed; }

    /// The setup before an operation that follows `previous`; null stands for the machine's start.
    double SetupTime(const TOp* previous, const TOp& next) const
    {
        return setups.Time(previous ? previous->status : initialStatus, next.status);
    }

    /// The least time from the start of `previous` (from time 0 when that is null) to the start of `next`.
    double ArcLength(const TOp* previous, const TOp& next) const
    {
        return (previous ? Duration(*previous) : availability) + SetupTime(previous, next);
    }

    int number = 0; ///< unique in the problem, from 1
    int batchSize = 1;
    std::string name;
    double speed = 1;
    char initialStatus = 'a';
    double availability = 0; ///< the time from which it can work
    TSetup setups;
    const TWorkcenter* workcenter = nullptr;
    TStackP<const TOp> operations; ///< those that may run on it
};

/// A group of parallel machines. It owns them, and their addresses stay the same until `Clear`.
class TWorkcenter
{
public:
    TWorkcenter() = default;
    TWorkcenter(const TWorkcenter& other);
    TWorkcenter& operator=(const TWorkcenter&) = delete;

    /// Deletes the machines, forgets the operations and sets the number to 0.
    void Clear();
    /// Forgets the operations, its own and those of its machines.
    void ClearOperationLists();

    /// Appends a copy, unless there is a machine with that number.
    void AddMachine(const TMach& machine);
    const TMach* FindMachine(int machineNumber) const;
    TMach* FindMachine(int machineNumber);
    const std::deque<TMach>& Machines() const { return m_machines; }
    bool HasOneMachine() const { return m_machines.size() == 1; }

    /// Notes, once, that the operation is processed here.
    void AddOperation(const TOp& operation) { m_operations.AppendOnce(&operation); }
    bool HasOperation(int operationNumber) const;
    /// The operation at a position counted from 1; null beyond the count.
    const TOp* Operation(int position) const { return m_operations.At(position); }
    const TStackP<const TOp>& Operations() const { return m_operations; }

    int number = 0; ///< from 1
    std::string name;

private:
    std::deque<TMach> m_machines;
    TStackP<const TOp> m_operations;
};

/// The workcenters of a problem. Their addresses stay the same until `Clear`.
class TWorkcenterList
{
public:
    void Clear() { m_workcenters.clear(); }
    void AddCopy(const TWorkcenter& workcenter) { m_workcenters.emplace_back(workcenter); }
    void ClearOperationLists();

    /// Null when no workcenter holds the machine.
    TWorkcenter* WorkcenterOfMachine(int machineNumber);
    TMach* FindMachine(int machineNumber);

    auto begin() const { return m_workcenters.begin(); }
    auto end() const { return m_workcenters.end(); }

private:
    std::deque<TWorkcenter> m_workcenters;
};

} // namespace Vq
