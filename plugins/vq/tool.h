#pragma once

#include "plugins/vq/dispatch_rules.h"
#include "plugins/vq/graph.h"
#include "plugins/vq/machine_table.h"
#include "plugins/vq/objectives.h"
#include "plugins/vq/sequence.h"

#include <memory>

namespace Vq {

class TRandomStream;

/// The subproblem of one workcenter, with the sequences that are being tried for it.
///
/// The base graph is the problem restricted to the workcenter; the working graph adds the machine arcs of
/// the sequences. As the base graph keeps every longest path, a tool evaluates the whole problem.
class TTool
{
public:
    TTool() = default;
    TTool(const TTool& other) { CopyTool(other); }
    TTool& operator=(const TTool&) = delete;
    virtual ~TTool() = default;

    /// Starts on a subproblem, without sequences. The problem must outlive the tool and its copies.
    void Fill(const TProblem& problem, const TWorkcenter& workcenter, const TDGraph& restricted);
    void SetObjective(TObjectiveFunction objective) { m_objective = objective; }
    /// Takes over another tool's subproblem, objective and sequences.
    void CopyTool(const TTool& other);
    /// Drops the sequences.
    void ResetWork();

    const TWorkcenter& Workcenter() const { return *m_subproblem->workcenter; }
    const TSequenceList& Sequences() const { return m_sequences; }
    /// Its heads are current after `Evaluate`, its latest starts only after `UpdateWork`.
    const TDGraph& Work() const { return m_work; }

    /// The objective value under the sequences; `kInfinity` when they form a cycle.
    double Evaluate();
    bool IsFeasible() { return m_work.UpdateHeads(); }
    /// Times the working graph, when asked to after building it anew. False on a cycle.
    bool UpdateWork(bool rebuild);
    /// False when a cycle keeps some job from getting any completion time.
    bool AllSinksReached();

    /// Adds a sequence, unless it is empty, and times the working graph.
    void ApplyGiven(const TSequence& sequence);
    /// Adds the sequences without timing the working graph.
    void ApplyAll(const TSequenceList& sequences);

    /// The moves take two different operations of the sequences. They leave the timing to the next
    /// evaluation, so taking a move back costs next to nothing.
    void SwapOperations(int first, int second);
    void MoveAfter(int moved, int anchor);
    void MoveBefore(int moved, int anchor);

    /// Replaces the sequences by those that the rule builds.
    virtual void Schedule(TDispatchRule rule);
    /// The same, but the sequences begin with the prefix. False when that contradicts the base graph.
    bool Complete(TDispatchRule rule, const TSequenceList& prefix);
    /// `Complete`, and then random swaps of critical operations behind the prefix, kept when they help.
    bool CompleteAndImprove(TDispatchRule rule, const TSequenceList& prefix, int trials,
                            TRandomStream& random);

    /// Replaces the sequences by the result of a beam search that rates a prefix by `Complete`.
    void BeamSearch(int width);
    /// The same with `CompleteAndImprove`.
    void BeamSearchImproved(int width, int trials, TRandomStream& random);

protected:
    /// The workcenter's averages with no machine yet.
    TMachineTable EmptyMachineTable() const;
    /// `Schedule` on the machines of the table.
    void ScheduleOn(const TMachineTable& machines, TDispatchRule rule);

private:
    friend class TBeamSearch;

    /// What never changes after `Fill`; all copies of a tool share it.
    struct TSubproblem
    {
        const TProblem* problem;
        const TWorkcenter* workcenter;
        TDGraph base;
        TDGraph release;        ///< the base graph with its source released
        TMachineTable machines; ///< all idle
    };

    void AddToolArc(int from, int to, const TMach& machine);
    void ApplySequence(const TSequence& sequence);
    void Unlink(const TSequence& sequence, int operation);
    void Link(const TSequence& sequence, int operation);
    void MoveBeside(int moved, int anchor, bool after);

    void BeginPlacing(const TMachineTable& machines);
    void Place(const TDispatch& decision);
    bool Replay(const TSequenceList& prefix);
    void PlaceRest(TDispatchRule rule);
    TStack CriticalAmong(const TStack& operations) const;
    void SwapAtRandom(const TStack& operations, int trials, TRandomStream& random);

    std::shared_ptr<const TSubproblem> m_subproblem;
    TObjectiveFunction m_objective = Makespan;
    TSequenceList m_sequences;
    TDGraph m_work;
    TOutcome m_outcome; ///< as of the last evaluation

    // The list scheduler's state. It is kept between schedules only so that its memory is reused.
    TDGraph m_release; ///< loses each operation as it is placed, so its roots are the candidates
    TMachineTable m_machines;
    std::vector<TCandidate> m_candidates;
    TStack m_placedByRule;
};

/// The tool with which a step sequences a workcenter of parallel machines.
class TMMC_Center : public TTool
{
public:
    explicit TMMC_Center(const TTool& tool) : TTool(tool) {}
};

} // namespace Vq
