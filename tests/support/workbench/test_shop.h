#pragma once

// The workbench's side of a solver run, for the solvers' tests:
//
//     const Testing::TScratchFolder folder;
//     const Testing::TShop shop = Testing::RandomShop({.environment = Testing::EEnvironment::JobShop});
//     Testing::WriteExchangeFiles(shop, Testing::kObjectiveMakespan, folder.Path());
//     ... run the solver in the folder ...
//     const Testing::TSolverResult result = Testing::ReadResult(shop, folder.Path());
//     ASSERT_TRUE(result.IsValid()) << result.errors;
//     EXPECT_LE(result.Value(Testing::kObjectiveMakespan), Testing::BestRuleValue(shop,
//     Testing::kObjectiveMakespan));
//
// None of the model's names shows here, so a solver may have a TJob of its own. Each call empties the model.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// The objective codes of the command line.
enum : int {
    kObjectiveMakespan = 1,
    kObjectiveMaxTardiness,
    kObjectiveLateJobs,
    kObjectiveFlowTime,
    kObjectiveTardiness,
    kObjectiveWeightedFlowTime,
    kObjectiveWeightedTardiness,
};

enum class EEnvironment {
    SingleMachine,
    ParallelMachines,
    FlowShop,
    FlexibleFlowShop,
    JobShop,
    FlexibleJobShop
};

struct TShopMachine
{
    int release = 0;
    char status = 'A';
};

struct TShopSetup
{
    char from;
    char to;
    int time;
};

struct TShopWorkcenter
{
    /// An ordinary environment takes only the first.
    std::vector<TShopMachine> machines = {TShopMachine()};
    std::vector<TShopSetup> setups = {};
};

struct TShopOperation
{
    int workcenter; ///< counted from 0
    int time;
    char status = 'A';
};

struct TShopJob
{
    int release = 0;
    int due = 0;
    int weight = 1;
    std::vector<TShopOperation> route = {};
};

/// Workcenters that only the routes mention get one plain machine, so a shop may be as short as
/// `TShop{.jobs = {{0, 9, 1, {{0, 3}, {1, 4}}}, {0, 7, 3, {{1, 2}, {0, 2}}}}}`.
struct TShop
{
    EEnvironment environment = EEnvironment::JobShop;
    std::vector<TShopWorkcenter> workcenters = {};
    std::vector<TShopJob> jobs = {};
};

/// Four jobs on three machines. The optima, by enumeration: makespan 18, maximum tardiness 4, total tardiness
/// 5, weighted flow time 163, weighted tardiness 12.
inline TShop SmallJobShop()
{
    return {.jobs = {{0, 14, 1, {{0, 3}, {1, 5}, {2, 2}}},
                     {2, 13, 3, {{1, 4}, {0, 2}, {2, 5}}},
                     {0, 20, 2, {{2, 6}, {1, 3}, {0, 4}}},
                     {5, 16, 4, {{0, 5}, {2, 3}, {1, 2}}}}};
}

struct TRandomShopOptions
{
    EEnvironment environment = EEnvironment::JobShop;
    unsigned seed = 1;
    int jobs = 6;
    int workcenters = 3; ///< always 1 for single-operation jobs
    int maxMachines = 3; ///< of a flexible workcenter
    int maxTime = 20;
    bool releases = false;          ///< of jobs
    bool availabilityDates = false; ///< of machines
    bool setups = false;            ///< among three statuses
    bool partialRoutes = false;     ///< in a job shop, jobs may skip workcenters
};

/// A shop with weights from 1 to 5 and due dates so tight that some jobs are late. The same options give
/// the same shop on every machine.
TShop RandomShop(const TRandomShopOptions& options);

/// Writes `_user.mch` and `_user.job` in the simplified format, and removes an old `_user.seq`.
void WriteExchangeFiles(const TShop& shop, int objective, const std::filesystem::path& folder);

struct TScoredSchedule
{
    std::string name;
    /// By objective code, with the shop's own weights; [0] is the running time.
    std::array<std::int64_t, 8> values;
};

struct TSolverResult
{
    std::vector<TScoredSchedule> schedules; ///< those that the workbench accepts
    std::string errors;                     ///< what it says about the others, or about the file

    bool IsValid() const { return !schedules.empty() && errors.empty(); }
    /// Of the first schedule; throws when there is none.
    std::int64_t Value(int objective) const { return schedules.at(0).values.at(objective); }
};

/// Reads `_user.seq` as the workbench does after a run.
TSolverResult ReadResult(const TShop& shop, const std::filesystem::path& folder);

/// The job numbers of each machine of a sequence file in short, machines apart by " / ": every "Machine:"
/// line after the first starts another machine, and an "Oper:" line (after any blanks) names its job by its
/// trailing number ("Job007" or "7"). Empty when the file names no operation.
std::string MachineOrders(const std::string& sequenceFile);

/// The schedules of the eight dispatching rules, ATCS first.
std::vector<TScoredSchedule> RuleSchedules(const TShop& shop);
std::int64_t BestRuleValue(const TShop& shop, int objective);

} // namespace Testing
