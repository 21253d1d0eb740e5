#pragma once

#include "plugins/vq/graph.h"
#include "plugins/vq/job.h"
#include "plugins/vq/objectives.h"
#include "plugins/vq/sequence.h"
#include "plugins/vq/workcenter.h"

#include <string_view>

namespace Vq {

struct TEligibility;

/// The shop of one run, with the machine sequences that are fixed so far.
class TProblem
{
public:
    TProblem() = default;
    TProblem(const TProblem&) = delete;
    TProblem& operator=(const TProblem&) = delete;

    /// Starts anew with the workcenters of a problem text.
    void ReadWorkcenters(std::string_view text);
    /// Replaces the jobs by those of a problem text. False, and no jobs are left, when an operation names
    /// a machine that no workcenter holds.
    bool ReadJobs(std::string_view text);
    /// Unfixes everything.
    void Reset();

    const TWorkcenterList& Workcenters() const { return m_workcenters; }
    const TSequenceList& FixedSequences() const { return m_fixed; }

    /// Makes the sequence part of the schedule. False for an unknown machine or operation, or a cycle.
    bool Fix(const TSequence& sequence);
    void FixAll(const TSequenceList& sequences);
    void Unfix(const TSequence& sequence);
    void UnfixWorkcenter(const TWorkcenter& workcenter);
    /// Copies of the workcenter's fixed sequences, in the order of its machines.
    TSequenceList SaveSequences(const TWorkcenter& workcenter) const;

    /// Times the operations, when asked to on a graph that is built anew. False on a cycle.
    bool UpdateTiming(bool rebuild);
    /// The value of the schedule in which only the fixed sequences hold jobs up.
    double Objective(TObjectiveFunction objective);
    /// The jobs with the completions that the sinks of one of this problem's graphs give them.
    TOutcome Outcome(const TDGraph& graph) const;
    /// The job of a sink id, or of a sink's position counted from 1; null for anything else.
    const TJob* JobOfSink(int id) const;

    /// Makes `graph` the problem as the workcenter sees it: the source, the sinks and its own operations,
    /// with arcs for the longest paths through everything else.
    TDGraph::TUpdate RestrictTo(const TWorkcenter& workcenter, TDGraph& graph) const;

    /// The mean processing time of the workcenter's operations. A mean over nothing is NaN.
    static double AverageProcessing(const TWorkcenter& workcenter);
    /// The mean setup time between two different operations that may share a machine.
    static double AverageSetup(const TWorkcenter& workcenter);
    double AverageSetupAll() const;

private:
    void ClearJobs();
    bool AssignMachines(const TEligibility& eligibility);
    void BuildJob(TJob& job);

    bool ApplySequence(const TSequence& sequence);
    bool AddMachineArc(const TMach& machine, int from, int to);
    void RemoveSequence(const TSequence& sequence);
    void RestoreArc(int from, int to);

    TStackP<const TJob> m_jobsWithSink; ///< in the order of their sinks
    TDGraph m_routes;                   ///< the jobs' routes and release dates alone
    TDGraph m_work;                     ///< those, and the fixed sequences
    TJobList m_jobs;
    TArrayP<TOp> m_operations; ///< by number
    TWorkcenterList m_workcenters;
    TSequenceList m_fixed;
};

} // namespace Vq
