#include "plugins/vq/problem.h"

#include "plugins/vq/problem_reader.h"

namespace Vq {

namespace {

class TMean
{
public:
    void Add(double value)
    {
        m_sum += value;
        ++m_count;
    }
    double Value() const { return m_count > 0 ? m_sum / m_count : std::numeric_limits<double>::quiet_NaN(); }

private:
    double m_sum = 0;
    double m_count = 0;
};

void AddSetupTimes(const TWorkcenter& workcenter, TMean& mean)
{
    for (const TMach& machine : workcenter.Machines()) {
        for (const TOp* first : machine.operations) {
            for (const TOp* second : machine.operations) {
                if (first != second)
                    mean.Add(machine.SetupTime(first, *second));
            }
        }
    }
}

} // namespace

void TProblem::ReadWorkcenters(std::string_view text)
{
    ClearJobs();
    ReadWorkcenterList(text, m_workcenters);
}

bool TProblem::ReadJobs(std::string_view text)
{
    ClearJobs();
    for (const TEligibility& eligibility : ReadJobList(text, m_jobs)) {
        if (!AssignMachines(eligibility)) {
            ClearJobs();
            return false;
        }
    }
    for (TJob& job : m_jobs)
        BuildJob(job);
    m_work.CopyFrom(m_routes);
    return true;
}

void TProblem::Reset()
{
    m_work.CopyFrom(m_routes);
    m_fixed.Clear();
    for (TJob& job : m_jobs) {
        for (TOp& operation : job.Operations())
            operation.setupTime = operation.effectiveTime = 0;
    }
}

bool TProblem::Fix(const TSequence& sequence)
{
    return ApplySequence(m_fixed.Merge(sequence)) && UpdateTiming(false);
}

void TProblem::FixAll(const TSequenceList& sequences)
{
    for (const TSequence& sequence : sequences)
        Fix(sequence);
}

void TProblem::Unfix(const TSequence& sequence)
{
    RemoveSequence(sequence);
    m_fixed.Remove(sequence);
}

void TProblem::UnfixWorkcenter(const TWorkcenter& workcenter)
{
    for (const TSequence& sequence : SaveSequences(workcenter))
        Unfix(sequence);
}

TSequenceList TProblem::SaveSequences(const TWorkcenter& workcenter) const
{
    TSequenceList saved;
    for (const TMach& machine : workcenter.Machines()) {
        if (const TSequence* sequence = m_fixed.FindByMachine(machine.number))
            saved.Merge(*sequence);
    }
    return saved;
}

bool TProblem::UpdateTiming(bool rebuild)
{
    if (rebuild) {
        const TSequenceList fixed = m_fixed;
        Reset();
        FixAll(fixed);
    }

    const TDGraph::TUpdate result = m_work.Update();
    if (result != TDGraph::TUpdate::Updated)
        return result == TDGraph::TUpdate::Unchanged;

    for (TJob& job : m_jobs) {
        for (TOp& operation : job.Operations()) {
            const TNode& node = m_work.Node(operation.number);
            operation.start = node.Head;
            operation.dueDate = node.DueStart;
            operation.completion = node.Head + (operation.effectiveTime != 0 ? operation.effectiveTime
                                                                             : operation.processingTime);
        }
    }
    return true;
}

double TProblem::Objective(TObjectiveFunction objective)
{
    return m_work.Update() == TDGraph::TUpdate::Cycle ? kInfinity : objective(Outcome(m_work));
}

TOutcome TProblem::Outcome(const TDGraph& graph) const
{
    TOutcome outcome;
    for (int position = 1; position <= graph.SinkCount(); ++position) {
        const TNode& sink = *graph.Sink(position);
        const TJob& job = *JobOfSink(sink.Id);
        outcome.dueDates.Append(job.dueDate);
        outcome.completions.Append(sink.Head);
        outcome.weights.Append(job.weight);
        outcome.earlyWeights.Append(job.earlyWeight);
    }
    return outcome;
}

const TJob* TProblem::JobOfSink(int id) const
{
    return m_jobsWithSink.At(id < kSource ? id - kFirstSink + 1 : id);
}

TDGraph::TUpdate TProblem::RestrictTo(const TWorkcenter& workcenter, TDGraph& graph) const
{
    graph.CopyFrom(m_work);
    for (const TJob* job : m_jobsWithSink) {
        for (const TOp& operation : job->Operations()) {
            if (!workcenter.HasOperation(operation.number))
                graph.Bypass(operation.number);
        }
    }
    graph.Compact();
    return graph.Update();
}

double TProblem::AverageProcessing(const TWorkcenter& workcenter)
{
    TMean mean;
    for (const TOp* operation : workcenter.Operations())
        mean.Add(operation->processingTime);
    return mean.Value();
}

double TProblem::AverageSetup(const TWorkcenter& workcenter)
{
    TMean mean;
    AddSetupTimes(workcenter, mean);
    return mean.Value();
}

double TProblem::AverageSetupAll() const
{
    TMean mean;
    for (const TWorkcenter& workcenter : m_workcenters)
        AddSetupTimes(workcenter, mean);
    return mean.Value();
}

void TProblem::ClearJobs()
{
    m_workcenters.ClearOperationLists();
    m_jobsWithSink.Clear();
    m_operations.SetSize(0);
    m_routes.Clear();
    m_work.Clear();
    m_fixed.Clear();
    m_jobs.Clear();
}

bool TProblem::AssignMachines(const TEligibility& eligibility)
{
    TOp* operation = m_jobs.FindOperation(eligibility.operation);
    for (const int number : eligibility.machines) {
        TWorkcenter* workcenter = m_workcenters.WorkcenterOfMachine(number);
        if (!operation || !workcenter)
            return false;
        TMach* machine = workcenter->FindMachine(number);
        operation->machines.AppendOnce(machine);
        machine->operations.AppendOnce(operation);
        workcenter->AddOperation(*operation);
    }
    return true;
}

// The order in which the arcs are made decides the order of the roots, and so every later tie.
void TProblem::BuildJob(TJob& job)
{
    for (TOp& operation : job.Operations()) {
        m_operations.SetAt(operation.number, &operation);
        m_routes.AddNode(operation.number, &operation, operation.releaseDate, kInfinity, operation.dueDate);
        if (operation.successors.IsEmpty()) {
            m_routes.AddSink(operation.number, operation.processingTime, job.dueDate);
            m_jobsWithSink.Append(&job);
        }
        if (operation.predecessors.IsEmpty())
            m_routes.AddArc(kSource, operation.number, std::max(operation.releaseDate, job.releaseDate));
    }
    for (const TOp& operation : job.Operations()) {
        if (operation.releaseDate > job.releaseDate)
            m_routes.AddArc(kSource, operation.number, operation.releaseDate);
        for (const TOp* successor : operation.successors)
            m_routes.AddArc(operation.number, successor->number, operation.processingTime);
    }
}

bool TProblem::ApplySequence(const TSequence& sequence)
{
    const TMach* machine = m_workcenters.FindMachine(sequence.Machine());
    if (!machine)
        return false;
    int previous = kSource;
    for (const int operation : sequence) {
        if (!AddMachineArc(*machine, std::exchange(previous, operation), operation))
            return false;
    }
    return true;
}

bool TProblem::AddMachineArc(const TMach& machine, int from, int to)
{
    const TOp* previous = m_operations.Get(from);
    TOp* next = m_operations.Get(to);
    if (!next)
        return false;
    next->machineNumber = machine.number;
    next->effectiveTime = machine.Duration(*next);
    next->setupTime = machine.SetupTime(previous, *next);
    return m_work.AddArc(from, to, machine.ArcLength(previous, *next));
}

void TProblem::RemoveSequence(const TSequence& sequence)
{
    int previous = kSource;
    for (const int operation : sequence)
        RestoreArc(std::exchange(previous, operation), operation);
}

void TProblem::RestoreArc(int from, int to)
{
    TOp* operation = m_operations.Get(to);
    if (!operation)
        return;
    m_work.RevertArc(from, to, m_routes);
    operation->effectiveTime = 0;
    operation->machineNumber = 0;
    for (const TArc& arc : m_routes.Node(to).Out)
        m_work.SetArc(to, m_routes.Target(arc).Id, arc.length);
}

} // namespace Vq
