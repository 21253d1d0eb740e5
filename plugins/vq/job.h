#pragma once

#include "plugins/vq/lists.h"

#include <deque>
#include <string>

namespace Vq {

class TJob;
struct TMach;

/// One step of a job's route.
struct TOp
{
    int number = 0; ///< unique in the problem, from 1
    char status = 'A';
    std::string name;
    double processingTime = 0;
    double releaseDate = 0;
    double dueDate = 0;
    double weight = 1;
    double earlyWeight = 0;

    // The timing under the sequences that the problem has fixed.
    double start = 0;
    double completion = 0;
    double setupTime = 0;
    double effectiveTime = 0; ///< the processing time at the machine's speed; 0 until placed
    int machineNumber = 0;    ///< 0 until placed

    TStackP<const TOp> predecessors;
    TStackP<const TOp> successors;
    TStackP<const TMach> machines; ///< those that may process it
    const TJob* job = nullptr;
};

/// What a job is apart from its operations.
struct TJobData
{
    int number = 0;
    std::string name;
    double releaseDate = 0;
    double dueDate = 0;
    double weight = 1;
    double earlyWeight = 0;
};

/// A job. It owns its operations, whose addresses stay the same until `Clear`.
class TJob : public TJobData
{
public:
    TJob() = default;
    TJob(const TJob& other) : TJobData() { Assign(other); }
    TJob& operator=(const TJob&) = delete;

    /// Deletes the operations and sets the number to 0.
    void Clear();
    /// Becomes a copy of another job, with links between its own operations.
    void Assign(const TJob& other);

    /// Appends a copy without links and returns it; null when the job already has that number.
    TOp* AddOperation(const TOp& operation);
    /// Makes one operation precede another; false when either number is not in the job.
    bool Link(int before, int after);
    TOp* FindOperation(int operationNumber);

    std::deque<TOp>& Operations() { return m_operations; }
    const std::deque<TOp>& Operations() const { return m_operations; }

private:
    std::deque<TOp> m_operations;
};

/// The jobs of a problem. Their addresses stay the same until `Clear`.
class TJobList
{
public:
    void Clear() { m_jobs.clear(); }
    void AddCopy(const TJob& job) { m_jobs.emplace_back(job); }
    /// The operation with that number in any job, or null.
    TOp* FindOperation(int number);

    auto begin() { return m_jobs.begin(); }
    auto end() { return m_jobs.end(); }

private:
    std::deque<TJob> m_jobs;
};

} // namespace Vq
