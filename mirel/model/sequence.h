#pragma once

#include "mirel/model/operation.h"

class TMachine;
class TSchedule;

/// The order in which one machine works in one schedule.
class TSequence : private TDeletionWatch::TWatched
{
public:
    explicit TSequence(TMachine* machine);

    /// Returns to the machine's initial state, with no operation timed.
    void Reset();

    /// The same machine with the same operations in the same order.
    bool operator==(const TSequence& other) const;

    /// The operations that wait at the machine's workcenter while a rule builds a schedule.
    TOperationArray& GetQueue() const;
    int QueueCount() const { return GetQueue().GetSize(); }
    /// When the machine could begin with an operation of the queue.
    TTime EarliestStart() const;

    // What would happen if the operation came next. Its setup begins at the start time.
    TTime SetupTime(const TOperation& operation) const;
    TTime StartTime(const TOperation& operation) const;
    TTime CompletionTime(const TOperation& operation) const;
    /// Times the operation as the next one, appending it unless it stands there already, and makes its
    /// successor in the job ready.
    void Place(TOperation& operation);

    /// Writes the machine's line and its operations with the holds that they have in the schedule.
    void Write(CArchive& archive, const TSchedule& schedule) const;
    /// Appends the operation that an "Oper" value names, and keeps its hold in the working timing.
    void ReadOper(const char* value);

    TMachine* m_machine;
    TOperationArray m_operations; ///< not owned

    // The machine's state after the operations timed so far.
    TTime m_freeTime = 0;
    char m_status = kDefaultStatus;
    int m_timedCount = 0;
};
