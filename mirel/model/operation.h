#pragma once

#include "mirel/model/basic_types.h"
#include "mirel/model/deletion_watch.h"

#include "corvu/foundation/containers/keyed_array.h"
#include "platform/cstring.h"

class CArchive;
class TID;
class TJob;
class TSequence;
class TTokenSet;
class TWorkcenter;

/// Stands for a time that is not worked out yet.
inline constexpr TTime kNotTimed = -1;
/// The hold of an operation that the schedule being read has not listed yet.
inline constexpr TTime kHoldNotRead = -1;

/// Where and when an operation runs in one schedule.
struct TTiming
{
    TSequence* sequence = nullptr;
    int position = -1;
    TTime hold = 0; ///< the setup may not begin earlier
    TTime setup = kNotTimed;
    TTime stop = kNotTimed;
    char previousStatus = kDefaultStatus; ///< of the machine
};

enum class ETimingRecord { Displayed, Working };

/// One step of a job's route, which owns it.
class TOperation : private TDeletionWatch::TWatched
{
public:
    explicit TOperation(TJob* job, const char* workcenterName = "", int time = 1,
                        char status = kDefaultStatus);

    const CString& GetGLKey() const { return m_workcenterName; }

    /// Forgets the workcenter, the links and both timings.
    void Reset();

    /// Looks the workcenter up by its name; null when the machine park has none of that name.
    TWorkcenter* ResolveWorkcenter();
    /// The workcenter, or a blank white stand-in when it does not exist.
    const TID* GetDrawWorkcenter() const;

    /// Takes the operation out of its route and deletes it.
    void RemoveFromJob();

    // In the displayed timing.
    TTime GetStart() const { return m_displayed.stop - m_time; }
    TTime GetSetupStart() const { return GetStart() - m_displayed.setup; }
    /// The machine's status before and after the setup, such as "AB".
    CString GetStatusPair() const;

    /// Enters and leaves the dispatcher's queue of the workcenter, which must have been resolved.
    void Enqueue();
    void Dequeue();

    void Write(CArchive& archive) const;
    void Read(const TTokenSet& record);

    TJob* m_job;
    CString m_workcenterName;
    int m_time;
    char m_status;

    /// The timing of the active schedule, which the views show.
    TTiming m_displayed;

    // What the dispatcher and the evaluation work on.
    TTiming m_working;
    TOperation* m_previous = nullptr;
    TOperation* m_next = nullptr;
    TTime m_remainingWork = kNotTimed; ///< from this operation to the end of the route
    TTime m_ready = kNotTimed;         ///< the earliest start that the job allows

private:
    /// Holds only from `ResolveWorkcenter` to the next change of the machine park.
    TWorkcenter* m_workcenter = nullptr;
};

/// Operations, searched by the name of their workcenter. Only a job's route owns its elements.
using TOperationArray = Corvu::CKeyedStrArray<TOperation>;
