// The builder of active schedules: the machine that can start first is loaded with the operation that the
// rule likes best among those that are ready before any other could be complete.

#include "mirel/model/schedule.h"

#include "mirel/model/model.h"

#include <algorithm>

namespace {

/// An operation must rank below this to be chosen on merit.
constexpr double kWorstPriority = 2147483647.0;

void ResolveAllWorkcenters()
{
    for (TJob* job : Jobs()) {
        for (TOperation* operation : job->m_route) {
            if (!operation->ResolveWorkcenter())
                ThrowNotExist(operation->m_workcenterName, EKind::Workcenter);
        }
    }
}

/// On equal starts the longer queue goes first, and then the earlier machine.
bool LoadsBefore(const TSequence& sequence, const TSequence& other)
{
    const TTime start = sequence.EarliestStart();
    const TTime otherStart = other.EarliestStart();
    return start < otherStart || (start == otherStart && sequence.QueueCount() > other.QueueCount());
}

/// Null when no operation is waiting.
TSequence* ChooseSequence(Corvu::CSmartArray<TSequence>& sequences)
{
    TSequence* best = nullptr;
    for (TSequence* sequence : sequences) {
        if (sequence->QueueCount() > 0 && (!best || LoadsBefore(*sequence, *best)))
            best = sequence;
    }
    return best;
}

TOperation& ChooseOperation(const TSequence& sequence, ERule rule)
{
    TOperationArray& queue = sequence.GetQueue();
    TTime firstCompletion = kNeverReady;
    for (const TOperation* operation : queue)
        firstCompletion = std::min(firstCompletion, sequence.CompletionTime(*operation));

    TOperation* best = queue[0];
    double bestPriority = kWorstPriority;
    for (TOperation* operation : queue) {
        if (operation->m_ready >= firstCompletion)
            continue;
        // The earlier operation keeps a tie. The test is negated so that a NaN takes the lead.
        const double priority = GetPriority(rule, *operation, sequence);
        if (!(bestPriority <= priority)) {
            best = operation;
            bestPriority = priority;
        }
    }
    return *best;
}

} // namespace

void TSchedule::Dispatch(ERule rule)
{
    ResolveAllWorkcenters();
    if (rule == ERule::ATCS) {
        for (TWorkcenter* workcenter : Workcenters())
            workcenter->ComputeAverages();
    }

    ClearSequences();
    PrepareTiming();
    for (TJob* job : Jobs())
        job->m_route[0]->Enqueue();

    while (TSequence* sequence = ChooseSequence(m_sequences)) {
        TOperation& operation = ChooseOperation(*sequence, rule);
        sequence->Place(operation);
        operation.Dequeue();
        if (operation.m_next)
            operation.m_next->Enqueue();
    }
}
