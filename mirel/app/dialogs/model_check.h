#pragma once

#include "mirel/model/model.h"

/// Holds the operations that a route check took out, until no window shows them any more.
class TRemovedOperations : public TOperationArray
{
public:
    TRemovedOperations() = default;
    TRemovedOperations(const TRemovedOperations&) = delete;
    TRemovedOperations& operator=(const TRemovedOperations&) = delete;
    ~TRemovedOperations() override { DestroyAll(); }
};

/// Asks before a change to this environment that would cost machines or routes; false when the user refuses.
bool ConfirmEnvironment(bool flexible, EShopType shopType);

/// Fits the model to its environment and, with the user's consent, repairs it. True when a rule or a
/// plug-in may run.
bool CheckModel();

/// Offers to take the operations on missing or repeated workcenters out of each of the jobs; they move to
/// `removed`, whose holder deletes them. False when the user cancelled. Either way jobs may be left empty:
/// follow with `RemoveInvalidJobs`.
bool CheckRoutes(const TJobArray& jobs, TOperationArray& removed);

/// Deletes the jobs that have no processing time left, and tells the Job Pool.
void RemoveInvalidJobs();

/// `CheckRoutes` with all its tidying up: the removed operations and the emptied jobs are deleted.
bool RepairRoutes(const TJobArray& jobs);
