#pragma once

#include "mirel/model/deletion_watch.h"
#include "mirel/model/id.h"
#include "mirel/model/id_array.h"
#include "mirel/model/objective.h"
#include "mirel/model/rule.h"
#include "mirel/model/sequence.h"

#include <array>
#include <vector>

enum class EScheduleError { None, PlacedTwice, NotPlaced, Cycle };

/// The order of work on every machine, and how good it is. A schedule points to operations and machines:
/// it must go before any of them is deleted.
class TSchedule : public TID, private TDeletionWatch::TWatched
{
public:
    /// Keeps an operation from starting before a time.
    struct TDelay
    {
        TOperation* operation;
        TTime hold;

        bool operator==(const TDelay&) const = default;
    };

    /// Named "Current", with a random colour and no sequences.
    TSchedule();
    /// A copy has sequences of its own. The comment and the last error are not copied.
    TSchedule(const TSchedule& other);
    TSchedule& operator=(const TSchedule& other);
    ~TSchedule() override;

    /// The same sequences and holds; names, colours and values do not count.
    bool operator==(const TSchedule& other) const;

    void ClearSequences();
    /// Clears the error and all values but the running time.
    void ClearObjectives();
    TSequence* FindSequence(const TMachine* machine) const;
    /// Gives every machine that lacks one an empty sequence, in its place in the machine park's order.
    void AddMissingSequences();

    /// Replaces the operation's hold; a time of 0 or less is none.
    void AddDelay(TOperation* operation, TTime hold);
    void RemoveDelay(const TOperation* operation);
    /// 0 when the operation has no hold.
    TTime GetDelay(const TOperation* operation) const;

    /// Builds the sequences with the rule, and leaves the values to `Evaluate`. Throws `CExcMessage`, with
    /// the schedule unchanged, when an operation's workcenter does not exist.
    void Dispatch(ERule rule);

    /// Times the operations as early as routes, machine orders and holds allow, and works out the values;
    /// with `keepTiming` the result becomes the displayed timing. On false only the error has changed.
    /// Throws `CInvalidArgException` for a job without operations.
    bool Evaluate(bool keepTiming);
    /// Shows the last error in a message box.
    void ReportError() const;

    void Write(CArchive& archive) const;
    /// Begins a schedule whose operations follow through `TSequence::ReadOper`. A name that the log book
    /// already holds is changed.
    void Read(const TTokenSet& record);
    /// Ends the reading. False, after a message box, when the schedule is incomplete or cyclic.
    bool CheckRead();

    Corvu::CSmartArray<TSequence> m_sequences; ///< owned; in the machine park's order
    std::vector<TDelay> m_delays;
    /// By `EObjective`. The running time is in seconds, and at least 1.
    std::array<TTime, kObjectiveCount> m_values = {1};
    /// Whether the objective chart draws the schedule.
    bool m_shown = true;

    EScheduleError m_error = EScheduleError::None;
    TOperation* m_failingOperation = nullptr;

private:
    void PrepareTiming();
    bool AssignPositions();
    bool TimeOperations();
    void ComputeObjectives();
    bool Fail(EScheduleError error, TOperation* operation);
};

using TScheduleArray = TIDArray<TSchedule>;

enum class ETimingReset {
    All,        ///< also the displayed timing
    Working,    ///< the working timing alone
    ForReading, ///< the working timing, with every hold set to `kHoldNotRead`
};

/// Unlinks all operations of all jobs, forgets their timing and works out their remaining work.
void ResetOperationTiming(ETimingReset mode);
