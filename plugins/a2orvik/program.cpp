#include "plugins/a2orvik/program.h"

#include "plugins/avq/chain/chain_files.h"
#include "plugins/avq/chain/failure.h"
#include "plugins/avq/chain/token_reader.h"

#include <ostream>

namespace A2Orvik {

namespace {

using TLabels = std::vector<std::string>;

/// Reads a mapping file. A label's line gives its code; the code written beside it is not used.
TLabels ReadLabels(const std::filesystem::path& path, const std::string& notFound, std::size_t limit,
                   const std::string& things)
{
    std::ifstream file = Chain::OpenFile(path, notFound);
    Chain::TTokenReader reader(file, path.filename().string());
    reader.SkipLine();
    TLabels labels;
    while (!reader.AtEnd()) {
        labels.push_back(reader.Next());
        Chain::CheckLabel(labels.back());
        Chain::CheckLimit(labels.size(), limit, things);
        reader.Next();
    }
    if (labels.empty())
        reader.Fail("there are no " + things);
    return labels;
}

/// Reads a code and returns its place among the labels.
std::size_t ReadIndex(Chain::TTokenReader& schedule, const TLabels& labels, const std::string& what)
{
    return schedule.Number(what, 1, static_cast<std::int32_t>(labels.size())) - 1;
}

/// The schedule must hold one block for each machine, so a file that was cut short is refused.
std::string SequenceText(Chain::TTokenReader& schedule, const TLabels& machines, const TLabels& jobs)
{
    std::string text = "Schedule: TARN\n";
    std::vector<bool> listed(machines.size());
    for (std::size_t block = 0; block < machines.size(); ++block) {
        const std::size_t machine = ReadIndex(schedule, machines, "machine code");
        if (listed[machine])
            schedule.Fail("machine " + machines[machine] + " is listed twice");
        listed[machine] = true;

        text += "Machine: \t" + machines[machine] + '\n';
        for (int left = schedule.Number("operation count", 0); left > 0; --left)
            text += "\tOper:\t\t" + jobs[ReadIndex(schedule, jobs, "job code")] + '\n';
    }
    if (!schedule.AtEnd())
        schedule.Fail("there is more after the last machine");
    return text;
}

void Convert(const std::string& baseName, const std::filesystem::path& folder, std::ostream& console)
{
    const std::string outputName = baseName + ".seq";
    console << "\n\nFILE OUTPUT CONVERSION FROM TARN'S FORMAT TO ORVIK'S FORMAT\n\n";
    console << "Reading the mapping files DATA.J and DATA.M...\n";
    const TLabels machines = ReadLabels(folder / Chain::kMachineMapFile, "DATA.M not found!\a\a\a\n",
                                        Chain::kMaxMachines, "machines");

    console << "Generating the output file " << outputName << " ...\n";
    const TLabels jobs =
        ReadLabels(folder / Chain::kJobMapFile, "DATA.J not found!\a\a\a\n", Chain::kMaxJobs, "jobs");

    std::ifstream file = Chain::OpenFile(folder / Chain::kScheduleFile, "DATA.OUT not found!\a\a\a\n");
    Chain::TTokenReader schedule(file, Chain::kScheduleFile);
    Chain::WriteFile(folder / outputName, SequenceText(schedule, machines, jobs));

    console << "\n\n\aDone\n\n\n";
}

} // namespace

int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder, std::ostream& console)
{
    return Chain::RunReportingFailure(console, [&] { Convert(Chain::BaseName(arguments), folder, console); });
}

} // namespace A2Orvik
