#pragma once

#include <cstdint>
#include <vector>

namespace Quarry {

using TTime = std::int64_t;

/// One step of a route.
struct TNetWorkingPlanNode
{
    int workcenter = 0;
    TTime time = 0;
};

struct TJob
{
    TTime release = 0;
    TTime due = 0;
    std::int64_t weight = 0;
    std::vector<TNetWorkingPlanNode> route;
};

/// A workcenter's only machine.
struct TMachine
{
    TTime availability = 0;
};

/// A flow shop or a job shop; the routes tell which.
struct TShop
{
    std::vector<TMachine> machines;
    std::vector<TJob> jobs;
};

/// An operation: a step of a job's route.
struct TOper
{
    int job = 0;
    int step = 0;

    bool operator==(const TOper&) const = default;
};

/// The operations of each machine, in processing order.
using TSequences = std::vector<std::vector<TOper>>;

} // namespace Quarry
