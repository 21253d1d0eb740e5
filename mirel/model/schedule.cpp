#include "mirel/model/schedule.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kMaxRunningTime = 1 << 30;

} // namespace

TSchedule::TSchedule() : TID(EKind::Schedule, "Current")
{
    SetRandomColor();
}

TSchedule::TSchedule(const TSchedule& other) : TID(EKind::Schedule)
{
    *this = other;
}

TSchedule& TSchedule::operator=(const TSchedule& other)
{
    if (this == &other)
        return *this;

    ClearSequences();
    for (const TSequence* sequence : other.m_sequences)
        m_sequences.Add(new TSequence(*sequence));
    m_name = other.m_name;
    m_color = other.m_color;
    m_shown = other.m_shown;
    m_delays = other.m_delays;
    m_values = other.m_values;
    return *this;
}

TSchedule::~TSchedule()
{
    ClearSequences();
}

bool TSchedule::operator==(const TSchedule& other) const
{
    const auto same = [](const TSequence* first, const TSequence* second) { return *first == *second; };
    return std::ranges::equal(m_sequences, other.m_sequences, same) && m_delays == other.m_delays;
}

void TSchedule::ClearSequences()
{
    m_sequences.DestroyAll();
}

void TSchedule::ClearObjectives()
{
    std::fill(m_values.begin() + kMakespan, m_values.end(), 0);
    m_error = EScheduleError::None;
    m_failingOperation = nullptr;
}

TSequence* TSchedule::FindSequence(const TMachine* machine) const
{
    const auto found = std::ranges::find(m_sequences, machine, &TSequence::m_machine);
    return found != m_sequences.end() ? *found : nullptr;
}

void TSchedule::AddMissingSequences()
{
    int position = 0;
    for (TWorkcenter* workcenter : Workcenters()) {
        for (TMachine* machine : workcenter->m_machines) {
            if (position == m_sequences.GetSize() || m_sequences[position]->m_machine != machine)
                m_sequences.InsertAt(position, new TSequence(machine));
            ++position;
        }
    }
}

void TSchedule::AddDelay(TOperation* operation, TTime hold)
{
    RemoveDelay(operation);
    // A sequence file cannot bring back a longer hold.
    if (hold > 0)
        m_delays.push_back({operation, std::min<TTime>(hold, INT_MAX)});
}

void TSchedule::RemoveDelay(const TOperation* operation)
{
    std::erase_if(m_delays, [operation](const TDelay& delay) { return delay.operation == operation; });
}

TTime TSchedule::GetDelay(const TOperation* operation) const
{
    const auto found = std::ranges::find(m_delays, operation, &TDelay::operation);
    return found != m_delays.end() ? found->hold : 0;
}

void TSchedule::Write(CArchive& archive) const
{
    TID::Write(archive);
    WriteRecordInt(archive, kFieldIndent, kKeyTime, m_values[kRunningTime]);
    for (const TSequence* sequence : m_sequences)
        sequence->Write(archive, *this);
    WriteRecordEnd(archive);
}

void TSchedule::Read(const TTokenSet& record)
{
    TID::Read(record);
    m_values[kRunningTime] =
        std::max(record.ReadInt(kKeyTime, 0, kMaxRunningTime, GetDefaultRunningTime()), 1);
    Schedules().MakeUniqueName(m_name);
    ResetOperationTiming(ETimingReset::ForReading);
    AddMissingSequences();
}

bool TSchedule::CheckRead()
{
    for (TJob* job : Jobs()) {
        for (TOperation* operation : job->m_route) {
            if (operation->m_working.hold == kHoldNotRead) {
                Fail(EScheduleError::NotPlaced, operation);
                ReportError();
                return false;
            }
            if (operation->m_working.hold > 0)
                AddDelay(operation, operation->m_working.hold);
        }
    }

    const bool valid = Evaluate(false);
    if (!valid)
        ReportError();
    return valid;
}
