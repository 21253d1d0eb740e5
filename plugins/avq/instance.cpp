#include "plugins/avq/instance.h"

#include "plugins/avq/chain/chain_files.h"
#include "plugins/avq/chain/failure.h"
#include "plugins/avq/chain/token_reader.h"

#include <algorithm>
#include <ostream>

namespace Avq {

namespace {

constexpr std::size_t kMaxJobs = 54;
constexpr std::size_t kMaxMachines = 19;
constexpr std::size_t kMaxRouteLength = 19;
constexpr std::size_t kMaxMachineLoad = 54;

void ReadRoutes(Chain::TTokenReader& reader, int jobCount, TInstance& instance)
{
    int last = kSource;
    for (int job = 0; job < jobCount; ++job) {
        const int length = reader.Number("operation count", 1);
        Chain::CheckLimit(length, kMaxRouteLength, "operations in a job");
        instance.jobs.push_back({last + 1, last + length});
        last += length;
    }
    instance.operations.resize(last + 2);
}

void ReadOperations(Chain::TTokenReader& reader, int job, TInstance& instance)
{
    const TRoute route = instance.jobs[job];
    for (int number = route.first; number <= route.last; ++number) {
        TOperation& operation = instance.operations[number];
        operation.job = job;
        operation.machine = reader.Number("machine code", 1, instance.machineCount) - 1;
        operation.time = reader.Number("processing time", 0);
        operation.release = reader.Number("release date", 0);
        if (const TTime due = reader.Number("due date"); due != 0) {
            operation.due = due;
            instance.hasDueDates = true;
        }
        operation.jobPredecessor = number == route.first ? kSource : number - 1;
        operation.jobSuccessor = number == route.last ? instance.Sink() : number + 1;

        // Paths are measured from the jobs' first operations to their last ones only.
        const TOperation& first = instance.operations[route.first];
        if (operation.release != first.release || operation.due != first.due)
            reader.Fail("the operations of job " + std::to_string(job + 1) + " differ in their dates");
    }
}

void CheckLoad(const TInstance& instance)
{
    for (int machine = 0; machine < instance.machineCount; ++machine) {
        Chain::CheckLimit(std::ranges::count(instance.operations, machine, &TOperation::machine),
                          kMaxMachineLoad, "operations on a machine");
    }
    TTime horizon = std::ranges::max(instance.operations, {}, &TOperation::release).release;
    for (const TOperation& operation : instance.operations)
        horizon += operation.time;
    Chain::CheckLimit(horizon, kNoDueDate - 1, "time units");
}

} // namespace

TTime TInstance::max_due_date() const
{
    TTime largest = 0;
    for (const TOperation& operation : operations) {
        if (operation.due != kNoDueDate)
            largest = std::max(largest, operation.due);
    }
    return largest;
}

TInstance read_instance(std::istream& file, std::ostream& console)
{
    Chain::TTokenReader reader(file, Chain::kInstanceFile);
    TInstance instance;
    const int jobCount = reader.Number("job count", 1);
    for (int i = 0; i < Chain::kUnusedHeaderNumbers; ++i)
        reader.Number("number");
    instance.machineCount = reader.Number("machine count", 1);
    console << "Jobs: " << jobCount << " Machines: " << instance.machineCount << '\n';
    Chain::CheckLimit(jobCount, kMaxJobs, "jobs");
    Chain::CheckLimit(instance.machineCount, kMaxMachines, "machines");

    ReadRoutes(reader, jobCount, instance);
    for (int job = 0; job < jobCount; ++job)
        ReadOperations(reader, job, instance);
    CheckLoad(instance);
    return instance;
}

} // namespace Avq
