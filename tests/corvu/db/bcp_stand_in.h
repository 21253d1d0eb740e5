#pragma once

#include <string>
#include <vector>

namespace Testing {

/// What the stand-in for the bulk-copy library is told, and what it saw. It exports one as "bcp_journal".
struct TBcpJournal
{
    int shortCommit = -1; ///< the commit, counted from 0, that reports a row too few
    int failingRow = -1;

    std::vector<std::string> commits;  ///< "batch 1024", "done 452"
    std::vector<std::string> firstRow; ///< "type/prefix/value" for each column
};

} // namespace Testing
