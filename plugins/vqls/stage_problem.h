#pragma once

#include "plugins/vqls/shop.h"

#include <algorithm>

namespace Vqls {

/// The latest completion of an operation that keeps the job from becoming later than it is.
struct TLocalDueDate
{
    int job = 0;
    TValue date = 0;
};

/// A job's operation at the stage being solved.
struct TStageJob
{
    TValue weight = 0;
    TValue head = 0;
    TValue time = 0;
    std::vector<TLocalDueDate> dueDates; ///< of the jobs that it can delay, in job order

    /// When it ends on a machine that is free from that time on.
    TValue Completion(TValue machineFree) const { return std::max(head, machineFree) + time; }
};

/// One machine's jobs and what they cost when last evaluated.
struct TMachineSequence
{
    TJobOrder jobs;
    TValue cost = 0;
};

/// One stage as a problem of identical parallel machines, with the costs of its sequences.
class TStageProblem
{
public:
    TStageProblem(int machineCount, std::vector<TStageJob> jobs);

    int MachineCount() const { return m_machineCount; }
    const std::vector<TStageJob>& Jobs() const { return m_jobs; }

    /// Each job is charged, at its own weight, for every local due date that it misses.
    TValue Cost(const TJobOrder& order) const;
    /// Makes the first cheapest exchange of two neighbours, if any is a gain.
    TMachineSequence BestAdjacentSwap(TJobOrder order) const;
    /// Inserts the job at the first cheapest position.
    TJobOrder CheapestInsertion(TJobOrder order, int job) const;

private:
    /// A job's due dates in rising order, so that a cost needs no pass over all of them.
    struct TCostCurve
    {
        std::vector<TValue> dates;
        std::vector<TValue> sums; ///< of the first 0, 1, 2, ... dates
    };

    /// A machine after some of its jobs.
    struct TProgress
    {
        TValue free = 0;
        TValue cost = 0;
    };

    TProgress After(TProgress progress, int job) const;
    TValue FinalCost(TProgress progress, const TJobOrder& order, std::size_t from, TValue limit) const;

    int m_machineCount;
    std::vector<TStageJob> m_jobs;
    std::vector<TCostCurve> m_curves;
};

} // namespace Vqls
