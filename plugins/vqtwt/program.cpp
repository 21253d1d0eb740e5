#include "plugins/vqtwt/program.h"

#include "plugins/vqtwt/exchange_files.h"
#include "plugins/vqtwt/failure.h"
#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/gantt_files.h"
#include "plugins/vqtwt/instance_file.h"
#include "plugins/vqtwt/parameter_files.h"
#include "plugins/vqtwt/run_driver.h"

#include <cstdlib>
#include <ostream>

namespace Vqtwt {
namespace {

void RemoveWorkingFiles(const std::filesystem::path& folder)
{
    for (const char* name : {kGanttFile, kMergedGanttFile, kInstanceFile, kGeneralFile, kHeuristicFile,
                             kRestFile, kResultsFile, kStatsFile}) {
        std::error_code ignored;
        std::filesystem::remove(folder / name, ignored);
    }
}

} // namespace

int RunProgram(const std::filesystem::path& folder, const TConsole& console)
{
    try {
        const TShop shop = ReadExchangeFiles(folder);
        WriteInstanceFile(folder, shop);
        WriteParameterFiles(folder, shop.machineCount);
        RunSearch(folder, console);
        WriteSequenceFile(folder, ReadMergedGanttFile(folder));
        RemoveWorkingFiles(folder);
        return EXIT_SUCCESS;
    } catch (const TFailure& failure) {
        console.out << failure.what() << std::flush;
    } catch (const std::exception& error) {
        console.out << error.what() << std::endl;
    }
    return EXIT_FAILURE;
}

} // namespace Vqtwt
