#pragma once

#include "mirel/model/deletion_watch.h"
#include "mirel/model/id.h"
#include "mirel/model/id_array.h"
#include "mirel/model/operation.h"

/// A job and its route, which visits a workcenter at most once.
class TJob : public TID, private TDeletionWatch::TWatched
{
public:
    explicit TJob(const char* name = "");
    ~TJob() override;
    TJob(const TJob&) = delete;
    TJob& operator=(const TJob&) = delete;

    /// Appends an operation; null, with nothing added, when the route already visits the workcenter.
    TOperation* AddOperation(const char* workcenterName, int time, char status = kDefaultStatus);
    TOperation* FindOperation(const char* workcenterName, const TOperation* except = nullptr);

    /// True when every workcenter of the route exists and none repeats.
    bool IsRouteValid();
    /// Moves the operations that make the route invalid to the target, whose holder then owns them. Of two
    /// operations on one workcenter the later one stays.
    bool ExtractBadOperations(TOperationArray& target);

    TTime GetTotalProcessingTime() const;

    /// Reshapes the route as the shop type demands. The machine park must not be empty.
    void FitToShop();
    /// Merges the route into one operation on the first workcenter.
    void FitToSingleOperation();
    /// Orders the route as the machine park, with operations of time 0 where the job had none.
    void FitToFlowShop();

    // In the displayed timing unless told otherwise. The route must not be empty.
    TTime GetStartTime() const;
    TTime GetCompletion(ETimingRecord record = ETimingRecord::Displayed) const;
    TTime GetTardiness(ETimingRecord record = ETimingRecord::Displayed) const;
    TTime GetWeightedTardiness() const { return GetTardiness() * m_weight; }
    bool IsLate() const { return GetTardiness() > 0; }

    /// The job's own lines, without its operations.
    void Write(CArchive& archive) const;
    void Read(const TTokenSet& record);

    int m_release = 0;
    int m_due = 0;
    int m_weight = 1;
    TOperationArray m_route; ///< owned

private:
    bool IsBadOperation(int index);
};

using TJobArray = TIDArray<TJob>;
