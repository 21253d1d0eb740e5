#pragma once

#include "plugins/avq/times.h"

#include <iosfwd>
#include <vector>

namespace Avq {

/// The operation that precedes all others.
inline constexpr int kSource = 0;

struct TOperation
{
    int job = -1;     ///< counted from 0
    int machine = -1; ///< counted from 0
    TTime time = 0;
    TTime release = 0;
    TTime due = kNoDueDate;
    int jobPredecessor = kSource;
    int jobSuccessor = kSource; ///< the sink at the end of a route
};

/// A job's operations are numbered consecutively, in route order.
struct TRoute
{
    int first = 0;
    int last = 0;
};

/// A job shop. Its operations are numbered from 1, between the source and the sink.
struct TInstance
{
    std::vector<TOperation> operations;
    std::vector<TRoute> jobs;
    int machineCount = 0;
    bool hasDueDates = false;

    int OperationCount() const { return Sink() - 1; }
    int Sink() const { return static_cast<int>(operations.size()) - 1; }

    /// The largest due date of the jobs that have one, and at least 0.
    TTime max_due_date() const;
};

/// Reads the instance file and prints its size. Throws Chain::TFailure on a damaged file and beyond the
/// solver's limits.
TInstance read_instance(std::istream& file, std::ostream& console);

} // namespace Avq
