#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Vqtwt {

/// A time, a weight or an objective value.
using TValue = std::int64_t;

/// Stands for "no value": it lies far above every real one, and adding one to it does not overflow.
inline constexpr TValue kNone = std::numeric_limits<TValue>::max() / 2;

inline constexpr int kMaxJobs = 100;
inline constexpr int kMaxOperationsPerJob = 100;
inline constexpr int kMaxMachines = 10;

struct TOperation
{
    int machine = 0;
    TValue time = 0;
};

struct TJob
{
    TValue release = 0;
    TValue due = 0;
    TValue weight = 0;
    std::vector<TOperation> route;
};

/// A job shop in which every workcenter is one machine. Jobs and machines count from 0.
struct TShop
{
    std::vector<TJob> jobs;
    int machineCount = 0;
};

} // namespace Vqtwt
