#include "plugins/vq/tool.h"

#include "plugins/vq/problem.h"

namespace Vq {

void TTool::Fill(const TProblem& problem, const TWorkcenter& workcenter, const TDGraph& restricted)
{
    auto subproblem = std::make_shared<TSubproblem>();
    subproblem->problem = &problem;
    subproblem->workcenter = &workcenter;
    subproblem->base.CopyFrom(restricted);

    subproblem->release.CopyForHeads(restricted);
    subproblem->release.Update();
    subproblem->release.Release(kSource);

    for (const TMach& machine : workcenter.Machines())
        subproblem->machines.Add(machine);
    subproblem->machines.averageProcessing = TProblem::AverageProcessing(workcenter);
    subproblem->machines.averageSetup = TProblem::AverageSetup(workcenter);

    m_subproblem = std::move(subproblem);
    m_outcome = problem.Outcome(restricted);
    ResetWork();
}

void TTool::CopyTool(const TTool& other)
{
    m_subproblem = other.m_subproblem;
    m_objective = other.m_objective;
    m_sequences = other.m_sequences;
    m_work.CopyFrom(other.m_work);
    m_outcome = other.m_outcome;
}

void TTool::ResetWork()
{
    m_work.CopyFrom(m_subproblem->base);
    m_sequences.Clear();
}

double TTool::Evaluate()
{
    if (!IsFeasible())
        return kInfinity;
    for (int job = 0; job < m_outcome.JobCount(); ++job)
        m_outcome.completions.At(job) = m_work.Sink(job + 1)->Head;
    return m_objective(m_outcome);
}

bool TTool::UpdateWork(bool rebuild)
{
    if (rebuild) {
        const TSequenceList sequences = m_sequences;
        ResetWork();
        ApplyAll(sequences);
    }
    return m_work.Update() != TDGraph::TUpdate::Cycle;
}

bool TTool::AllSinksReached()
{
    if (IsFeasible())
        return true;
    for (int position = 1; position <= m_work.SinkCount(); ++position) {
        if (m_work.Sink(position)->Head == -kInfinity)
            return false;
    }
    return true;
}

void TTool::ApplyGiven(const TSequence& sequence)
{
    if (!sequence.IsEmpty())
        ApplySequence(m_sequences.Merge(sequence));
    UpdateWork(false);
}

void TTool::ApplyAll(const TSequenceList& sequences)
{
    m_sequences.MergeAll(sequences);
    for (const TSequence& sequence : m_sequences)
        ApplySequence(sequence);
}

void TTool::SwapOperations(int first, int second)
{
    TSequence& firstHome = *m_sequences.FindByOperation(first);
    TSequence& secondHome = *m_sequences.FindByOperation(second);
    Unlink(firstHome, first);
    Unlink(secondHome, second);

    const int firstPosition = firstHome.IndexOf(first);
    const int secondPosition = secondHome.IndexOf(second);
    firstHome.Replace(firstPosition, second);
    secondHome.Replace(secondPosition, first);

    Link(secondHome, first);
    Link(firstHome, second);
}

void TTool::MoveAfter(int moved, int anchor)
{
    MoveBeside(moved, anchor, true);
}

void TTool::MoveBefore(int moved, int anchor)
{
    MoveBeside(moved, anchor, false);
}

void TTool::MoveBeside(int moved, int anchor, bool after)
{
    TSequence& from = *m_sequences.FindByOperation(moved);
    TSequence& to = *m_sequences.FindByOperation(anchor);
    Unlink(from, moved);
    Unlink(to, anchor);

    const int behindGap = from.After(moved);
    from.Remove(from.IndexOf(moved));
    to.InsertAfter(to.IndexOf(anchor) - (after ? 0 : 1), moved);

    Link(to, moved);
    Link(to, anchor);
    if (behindGap)
        Link(from, behindGap);
}

/// Takes out the machine arcs that touch the operation.
void TTool::Unlink(const TSequence& sequence, int operation)
{
    m_work.RevertArc(sequence.Before(operation), operation, m_subproblem->base);
    if (const int next = sequence.After(operation))
        m_work.RevertArc(operation, next, m_subproblem->base);
}

/// Adds the machine arcs that touch the operation.
void TTool::Link(const TSequence& sequence, int operation)
{
    const TMach& machine = *Workcenter().FindMachine(sequence.Machine());
    AddToolArc(sequence.Before(operation), operation, machine);
    if (const int next = sequence.After(operation))
        AddToolArc(operation, next, machine);
}

void TTool::AddToolArc(int from, int to, const TMach& machine)
{
    m_work.AddArc(from, to, machine.ArcLength(m_work.Node(from).Item, *m_work.Node(to).Item));
}

void TTool::ApplySequence(const TSequence& sequence)
{
    const TMach* machine = Workcenter().FindMachine(sequence.Machine());
    if (!machine)
        return;
    int previous = kSource;
    for (const int operation : sequence)
        AddToolArc(std::exchange(previous, operation), operation, *machine);
}

} // namespace Vq
