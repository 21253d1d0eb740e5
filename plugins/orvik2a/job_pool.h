#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Chain {
class TTokenReader;
}

namespace Orvik2A {

struct TOperation
{
    std::string machine;
    std::int32_t time = 0;
};

struct TJob
{
    std::string label;
    std::int32_t release = 0;
    std::int32_t due = 0; ///< 0 for none
    std::vector<TOperation> route;
};

/// What the chain needs of a job file. A machine exists when some operation names it.
struct TJobPool
{
    std::vector<TJob> jobs;
    std::set<std::string> machines;

    /// The machine's place among the labels in byte order, counted from 1.
    int MachineCode(const std::string& label) const;
};

/// Reads a job file with at least one job, each with a route. Throws Chain::TFailure on anything else,
/// and beyond the converters' limits.
TJobPool ReadJobPool(Chain::TTokenReader& file);

} // namespace Orvik2A
