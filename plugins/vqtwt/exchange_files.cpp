#include "plugins/vqtwt/exchange_files.h"

#include "plugins/common/numbers.h"
#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/text_file.h"

#include <algorithm>
#include <cstdlib>

namespace Vqtwt {
namespace {

constexpr char kCannotOpen[] = " No se puede abrir el archivo \n";
constexpr std::size_t kLongestMachineToken = 15;
constexpr std::size_t kWorkcenterPrefixLength = 3; // "Wkc"

// Objective values are ranked as reals, which hold whole numbers exactly up to here.
constexpr double kLargestObjective = 0x1p53;

int CountMachines(const std::filesystem::path& path)
{
    TTokenReader reader(path, kCannotOpen, kLongestMachineToken);
    int count = 0;
    for (std::string token = reader.Token(); !token.empty(); token = reader.Token()) {
        if (token == "Workcenter:" && ++count > kMaxMachines)
            reader.Fail("more than " + std::to_string(kMaxMachines) + " workcenters");
    }
    return count;
}

/// Reads a value such as "Wkc002;15;A".
TOperation ReadOperation(TTokenReader& reader)
{
    const std::string value = reader.Token();
    const std::size_t split = value.find(';');
    if (split != std::string::npos && split > kWorkcenterPrefixLength) {
        const std::string rest = value.substr(split + 1);
        const auto machine = PluginCommon::ParseNumber<int>(
            value.substr(kWorkcenterPrefixLength, split - kWorkcenterPrefixLength));
        const auto time = PluginCommon::ParseNumber<int>(rest.substr(0, rest.find(';')));
        if (machine && time && *machine >= 0 && *time >= 0)
            return {*machine, *time};
    }
    reader.Fail("the operation \"" + value + "\" lacks a workcenter number or a processing time");
}

/// Reads what follows a job's "Release:" key. Returns the token that ended the record.
std::string ReadJob(TTokenReader& reader, TJob& job)
{
    job.release = reader.Number();
    reader.Token();
    job.due = reader.Number();
    reader.Token();
    job.weight = reader.Number();
    if (job.release < 0 || job.weight < 0)
        reader.Fail("a release date or a weight is negative");

    std::string key = reader.Token();
    for (; !key.empty() && key != "Job:"; key = reader.Token()) {
        if (key != "Oper:")
            continue;
        if (std::ssize(job.route) == kMaxOperationsPerJob)
            reader.Fail("a job has more than " + std::to_string(kMaxOperationsPerJob) + " operations");
        job.route.push_back(ReadOperation(reader));
    }
    if (job.route.empty())
        reader.Fail("a job has no operations");
    return key;
}

std::vector<TJob> ReadJobs(TTokenReader& reader)
{
    std::vector<TJob> jobs;
    std::size_t records = 0;
    for (std::string token = reader.Token(); !token.empty();) {
        if (token == "Job:" && ++records > kMaxJobs)
            reader.Fail("more than " + std::to_string(kMaxJobs) + " jobs");
        token = token == "Release:" ? ReadJob(reader, jobs.emplace_back()) : reader.Token();
    }
    if (jobs.size() != records)
        reader.Fail("a job record is incomplete");
    if (jobs.empty())
        reader.Fail("there are no jobs");
    return jobs;
}

void CheckRoutes(const TShop& shop, const TTokenReader& jobFile)
{
    for (const TJob& job : shop.jobs) {
        std::vector<bool> visited(shop.machineCount);
        for (const TOperation& operation : job.route) {
            const std::string workcenter = "workcenter " + std::to_string(operation.machine);
            if (operation.machine >= shop.machineCount)
                jobFile.Fail(workcenter + " does not exist");
            // A sequence file names only the job, so it could not tell two visits apart.
            if (visited[operation.machine])
                jobFile.Fail("a job visits " + workcenter + " twice");
            visited[operation.machine] = true;
        }
    }
}

/// A value that no schedule without needless idle time exceeds.
double ObjectiveCeiling(const TShop& shop)
{
    TValue weights = 0;
    TValue work = 0;
    TValue dates = 0;
    for (const TJob& job : shop.jobs) {
        weights += job.weight;
        dates = std::max({dates, job.release, std::abs(job.due)});
        for (const TOperation& operation : job.route)
            work += operation.time;
    }
    return static_cast<double>(weights) * static_cast<double>(work + 2 * dates);
}

} // namespace

TShop ReadExchangeFiles(const std::filesystem::path& folder)
{
    TTokenReader jobFile(folder / kJobFile, kCannotOpen);
    const TShop shop{ReadJobs(jobFile), CountMachines(folder / kMachineFile)};
    CheckRoutes(shop, jobFile);
    if (ObjectiveCeiling(shop) > kLargestObjective)
        jobFile.Fail("the weights and times are too large");
    return shop;
}

void WriteSequenceFile(const std::filesystem::path& folder, const std::vector<std::vector<int>>& jobOrders)
{
    std::string text = "Schedule\tShifting Bottleneck / sum(wT)\n";
    for (std::size_t machine = 0; machine < jobOrders.size(); ++machine) {
        // The workbench reads this as a workcenter number and that workcenter's machine 0.
        text += "Machine:\t" + std::to_string(machine) + ".0\n";
        for (const int job : jobOrders[machine])
            text += "Oper:\t\t" + std::to_string(job) + "\n";
    }
    WriteTextFile(folder / kSequenceFile, text);
}

} // namespace Vqtwt
