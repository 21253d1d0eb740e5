#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Testing {

/// Makes the real driver look like one that we do not have, for a scope. The test program defines some ODBC
/// functions itself; they forward to the driver manager unless a tap says otherwise.
struct TDriverTap
{
    TDriverTap();
    ~TDriverTap();

    // Read when a connection opens.
    std::string keywords;
    bool bulkCopy = false;
    bool asynchronous = false;
    int concurrentStatements = 0;

    /// A statement that begins with a key is replaced by its value.
    std::map<std::string, std::string> replacements;
    /// While it returns true, an execution stays SQL_STILL_EXECUTING.
    std::function<bool()> isBusy;
    /// Called as the fetch of a block begins.
    std::function<void()> onFetch;
    /// The ODBC type and size reported for result columns of these names.
    std::map<std::string, std::pair<short, unsigned long>> columnTypes;
    /// The row of each fetched or added block that is reported as failed.
    int failedRow = -1;
    /// Stands in for the diagnostic records of every call.
    std::vector<std::string> diagnostics;

    std::vector<std::string> statements; ///< as the product sent them
    std::vector<long> boundLengths;      ///< the buffer length of each column bound for a fetch, in order
    int cancels = 0;
};

} // namespace Testing
