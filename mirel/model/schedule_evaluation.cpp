// The timing of a schedule from its machine orders, and the objectives that follow from it.

#include "mirel/model/schedule.h"

#include "mirel/model/model.h"

#include "corvu/foundation/app/message_box.h"
#include "mirel/res/model_texts.h"
#include "platform/exception.h"

#include <algorithm>

namespace {

void LinkRoute(TJob& job)
{
    if (job.m_route.IsEmpty())
        throw CInvalidArgException();

    job.m_route[0]->m_ready = job.m_release;
    for (int i = 1; i < job.m_route.GetSize(); ++i) {
        job.m_route[i - 1]->m_next = job.m_route[i];
        job.m_route[i]->m_previous = job.m_route[i - 1];
    }
}

/// Job by job, in route order.
std::vector<TOperation*> AllOperations()
{
    std::vector<TOperation*> operations;
    for (TJob* job : Jobs())
        operations.insert(operations.end(), job->m_route.begin(), job->m_route.end());
    return operations;
}

bool IsNextOnMachine(const TOperation* operation)
{
    return operation->m_working.position == operation->m_working.sequence->m_timedCount;
}

/// Times the operations whose turn has come, in order, and keeps the others. False when none was timed.
bool RunTimingPass(std::vector<TOperation*>& untimed)
{
    std::size_t kept = 0;
    for (TOperation* operation : untimed) {
        if (operation->m_ready != kNotTimed && IsNextOnMachine(operation))
            operation->m_working.sequence->Place(*operation);
        else
            untimed[kept++] = operation;
    }
    const bool anyTimed = kept < untimed.size();
    untimed.resize(kept);
    return anyTimed;
}

/// Stays at the largest value rather than wrap around, which thousands of absurdly long operations could
/// bring about.
void AddWeighted(TTime& total, TTime value, int weight)
{
    TTime product = 0;
    if (__builtin_mul_overflow(value, weight, &product) || __builtin_add_overflow(total, product, &total))
        total = INT64_MAX;
}

} // namespace

void ResetOperationTiming(ETimingReset mode)
{
    for (TJob* job : Jobs()) {
        TTime remainingWork = job->GetTotalProcessingTime();
        for (TOperation* operation : job->m_route) {
            operation->m_remainingWork = remainingWork;
            remainingWork -= operation->m_time;
            operation->m_previous = operation->m_next = nullptr;
            operation->m_ready = kNotTimed;
            operation->m_working = {};
            if (mode == ETimingReset::All)
                operation->m_displayed = {};
            else if (mode == ETimingReset::ForReading)
                operation->m_working.hold = kHoldNotRead;
        }
    }
}

void TSchedule::PrepareTiming()
{
    ResetOperationTiming(ETimingReset::Working);
    for (TJob* job : Jobs())
        LinkRoute(*job);
    for (TWorkcenter* workcenter : Workcenters()) {
        workcenter->m_queue.RemoveAll();
        workcenter->m_smallestReady = kNeverReady;
    }
    AddMissingSequences();
}

bool TSchedule::Evaluate(bool keepTiming)
{
    PrepareTiming();
    if (!AssignPositions())
        return false;
    for (const TDelay& delay : m_delays)
        delay.operation->m_working.hold = delay.hold;
    if (!TimeOperations())
        return false;

    ComputeObjectives();
    if (keepTiming) {
        for (TOperation* operation : AllOperations())
            operation->m_displayed = operation->m_working;
    }
    return true;
}

bool TSchedule::AssignPositions()
{
    for (TSequence* sequence : m_sequences) {
        sequence->Reset();
        int position = 0;
        for (TOperation* operation : sequence->m_operations) {
            if (operation->m_working.sequence)
                return Fail(EScheduleError::PlacedTwice, operation);
            operation->m_working.sequence = sequence;
            operation->m_working.position = position++;
        }
    }
    return true;
}

bool TSchedule::TimeOperations()
{
    std::vector<TOperation*> untimed = AllOperations();
    for (TOperation* operation : untimed) {
        if (!operation->m_working.sequence)
            return Fail(EScheduleError::NotPlaced, operation);
    }

    while (!untimed.empty()) {
        if (!RunTimingPass(untimed)) {
            // The blame goes to the first operation that waits for nothing but its own job.
            const auto blocked = std::ranges::find_if(untimed, IsNextOnMachine);
            return Fail(EScheduleError::Cycle, blocked != untimed.end() ? *blocked : untimed.front());
        }
    }
    return true;
}

void TSchedule::ComputeObjectives()
{
    ClearObjectives();
    for (const TJob* job : Jobs()) {
        const TTime completion = job->GetCompletion(ETimingRecord::Working);
        const TTime tardiness = job->GetTardiness(ETimingRecord::Working);
        m_values[kMakespan] = std::max(m_values[kMakespan], completion);
        m_values[kMaxTardiness] = std::max(m_values[kMaxTardiness], tardiness);
        m_values[kLateJobs] += tardiness > 0 ? 1 : 0;
        m_values[kTotalFlowTime] += completion;
        m_values[kTotalTardiness] += tardiness;
        AddWeighted(m_values[kTotalWeightedFlowTime], completion, job->m_weight);
        AddWeighted(m_values[kTotalWeightedTardiness], tardiness, job->m_weight);
    }
}

bool TSchedule::Fail(EScheduleError error, TOperation* operation)
{
    m_error = error;
    m_failingOperation = operation;
    return false;
}

void TSchedule::ReportError() const
{
    if (m_error == EScheduleError::None)
        return;
    const unsigned message =
        IDS_OPERATION_PLACED_TWICE + unsigned(m_error) - unsigned(EScheduleError::PlacedTwice);
    CorvuGui::AfxMB(message, m_failingOperation->m_workcenterName + "," + m_failingOperation->m_job->m_name,
                    m_name);
}
