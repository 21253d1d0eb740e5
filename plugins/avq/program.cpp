#include "plugins/avq/program.h"

#include "plugins/avq/chain/chain_files.h"
#include "plugins/avq/chain/failure.h"
#include "plugins/avq/random.h"
#include "plugins/avq/shifting_bottleneck.h"

#include <sstream>

namespace Avq {

namespace {

constexpr double kSeedWithDueDates = 268176711;
constexpr double kSeedWithoutDueDates = 7222637;

std::string ScheduleText(const TInstance& instance, const TSchedule& schedule)
{
    std::ostringstream text;
    int machineCode = 0;
    for (const std::vector<int>& operations : schedule) {
        text << ++machineCode << ' ' << operations.size() << '\n';
        for (const int operation : operations)
            text << instance.operations[operation].job + 1 << '\n';
    }
    return text.str();
}

void Solve(const std::filesystem::path& folder, std::ostream& console)
{
    std::ifstream file = Chain::OpenFile(folder / Chain::kInstanceFile, "DATA.IN not found!\n");
    Chain::WriteFile(folder / Chain::kScheduleFile, "");
    console << "Problem = 1 \n";
    const TInstance instance = read_instance(file, console);
    console.flush();

    TRandom random(instance.hasDueDates ? kSeedWithDueDates : kSeedWithoutDueDates, console);
    const TResult result = VQD_GLS1(instance, random, console);
    Chain::WriteFile(folder / Chain::kScheduleFile, ScheduleText(instance, result.schedule));

    console << "******************************************************** \n";
    console << "Feasible problems VQD_GLS1 = " << (result.maxTardiness == 0 ? 1 : 0) << " \n";
}

} // namespace

int Run(const std::filesystem::path& folder, std::ostream& console)
{
    return Chain::RunReportingFailure(console, [&] { Solve(folder, console); });
}

} // namespace Avq
