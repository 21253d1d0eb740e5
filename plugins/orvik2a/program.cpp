#include "plugins/orvik2a/program.h"

#include "plugins/avq/chain/chain_files.h"
#include "plugins/avq/chain/failure.h"
#include "plugins/avq/chain/token_reader.h"
#include "plugins/orvik2a/job_pool.h"

#include <sstream>

namespace Orvik2A {

namespace {

std::string InstanceText(const TJobPool& pool)
{
    std::ostringstream text;
    text << pool.jobs.size() << "  ";
    for (int i = 0; i < Chain::kUnusedHeaderNumbers; ++i)
        text << " 9999";
    text << '\n' << pool.machines.size() << '\n';
    for (const TJob& job : pool.jobs)
        text << job.route.size() << '\n';
    for (const TJob& job : pool.jobs) {
        for (const TOperation& operation : job.route) {
            text << pool.MachineCode(operation.machine) << '\t' << operation.time << '\t' << job.release
                 << '\t' << job.due << '\n';
        }
    }
    return text.str();
}

std::string MappingText(const std::vector<std::string>& labels)
{
    std::string text = "Label \t Code\n";
    int code = 0;
    for (const std::string& label : labels)
        text += label + "         " + std::to_string(++code) + '\n';
    return text;
}

void Convert(const std::string& baseName, const std::filesystem::path& folder, std::ostream& console)
{
    const std::string jobFileName = baseName + ".job";
    std::ifstream jobFile = Chain::OpenFile(folder / jobFileName, "Job file not found!\n");
    Chain::TTokenReader reader(jobFile, jobFileName);
    const TJobPool pool = ReadJobPool(reader);

    console << "CONVERTING FILES FROM ORVIK FORMAT TO TARN FORMAT\n";
    console << "Generating the data.in file ...\n";
    Chain::WriteFile(folder / Chain::kInstanceFile, InstanceText(pool));

    console << "Generating the data.j file (maping from job labels to job codes) ...\n";
    std::vector<std::string> jobLabels;
    for (const TJob& job : pool.jobs)
        jobLabels.push_back(job.label);
    Chain::WriteFile(folder / Chain::kJobMapFile, MappingText(jobLabels));

    console << "Generating the data.m file (maping from machine labels to machine codes) ...\n";
    const std::vector<std::string> machineLabels(pool.machines.begin(), pool.machines.end());
    Chain::WriteFile(folder / Chain::kMachineMapFile, MappingText(machineLabels));

    console << "Done\a\n\n\n";
}

} // namespace

int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder, std::ostream& console)
{
    return Chain::RunReportingFailure(console, [&] { Convert(Chain::BaseName(arguments), folder, console); });
}

} // namespace Orvik2A
