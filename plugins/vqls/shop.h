#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Vqls {

/// A time, a weight or a cost.
using TValue = std::int64_t;

/// "No due date" or "no value yet"; above every real one.
inline constexpr TValue kNone = std::numeric_limits<TValue>::max();

inline constexpr int kNoJob = -1;

inline constexpr int kMaxJobs = 31;
inline constexpr int kMaxStages = 30;
inline constexpr int kMaxMachinesPerStage = 20;

struct TJob
{
    TValue release = 0;
    TValue due = 0;
    TValue weight = 0;
    std::vector<TValue> times; ///< one for each stage, at least 1
};

/// A flexible flow shop: every job passes all stages in order, on one of each stage's identical machines.
struct TShop
{
    std::vector<int> machineCounts; ///< of each stage
    std::vector<TJob> jobs;

    int StageCount() const { return static_cast<int>(machineCounts.size()); }
    int JobCount() const { return static_cast<int>(jobs.size()); }
};

/// The job numbers of one machine in processing order.
using TJobOrder = std::vector<int>;
/// The orders of all machines of a stage.
using TStageSequences = std::vector<TJobOrder>;

struct TSchedule
{
    std::vector<TStageSequences> stages;
    TValue value = kNone; ///< total weighted tardiness
};

} // namespace Vqls
