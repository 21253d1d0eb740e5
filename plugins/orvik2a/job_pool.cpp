#include "plugins/orvik2a/job_pool.h"

#include "plugins/avq/chain/chain_files.h"
#include "plugins/avq/chain/failure.h"
#include "plugins/avq/chain/token_reader.h"

#include <iterator>

namespace Orvik2A {

namespace {

constexpr std::string_view kOperationKey = "Oper:";

/// Reads a job's label and dates, up to and including the key of its first operation.
TJob ReadJobHeader(Chain::TTokenReader& file)
{
    TJob job;
    job.label = file.Next();
    Chain::CheckLabel(job.label);
    for (std::string token = file.Next(); token != kOperationKey; token = file.Next()) {
        if (token.empty() || token == "Job:")
            file.Fail("job " + job.label + " has no operations");
        if (token == "RGB:" || token == "Weight:")
            file.Next();
        else if (token == "Due:")
            job.due = file.Number("due date");
        else if (token == "Release:")
            job.release = file.Number("release date", 0);
    }
    return job;
}

/// Reads "workcenter;time;status", of which the status plays no part.
TOperation ReadOperation(Chain::TTokenReader& file, const TJob& job)
{
    const std::string value = file.Next();
    const std::size_t labelEnd = value.find(';');
    std::optional<std::int32_t> time;
    if (labelEnd != std::string::npos && labelEnd > 0) {
        const std::string_view rest = std::string_view(value).substr(labelEnd + 1);
        time = Chain::ParseNumber(rest.substr(0, rest.find(';')));
    }
    if (!time || *time < 0)
        file.Fail("operation \"" + value + "\" of job " + job.label + " needs a workcenter and a time");

    TOperation operation{value.substr(0, labelEnd), *time};
    Chain::CheckLabel(operation.machine);
    return operation;
}

} // namespace

int TJobPool::MachineCode(const std::string& label) const
{
    return static_cast<int>(std::distance(machines.begin(), machines.find(label))) + 1;
}

TJobPool ReadJobPool(Chain::TTokenReader& file)
{
    TJobPool pool;
    file.SkipLine();
    for (std::string key = file.Next(); !key.empty();) {
        TJob& job = pool.jobs.emplace_back(ReadJobHeader(file));
        Chain::CheckLimit(pool.jobs.size(), Chain::kMaxJobs, "jobs");
        do {
            job.route.push_back(ReadOperation(file, job));
            pool.machines.insert(job.route.back().machine);
            Chain::CheckLimit(job.route.size(), Chain::kMaxRouteLength, "operations in job " + job.label);
            Chain::CheckLimit(pool.machines.size(), Chain::kMaxMachines, "machines");
            key = file.Next();
        } while (key == kOperationKey);
    }
    if (pool.jobs.empty())
        file.Fail("there are no jobs");
    return pool;
}

} // namespace Orvik2A
