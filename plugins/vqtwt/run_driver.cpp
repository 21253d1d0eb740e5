#include "plugins/vqtwt/run_driver.h"

#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/gantt_files.h"
#include "plugins/vqtwt/instance_file.h"
#include "plugins/vqtwt/parameter_files.h"
#include "plugins/vqtwt/text_file.h"
#include "plugins/vqtwt/tree_search.h"
#include "plugins/vqtwt/twt_graph.h"

#include <sstream>

namespace Vqtwt {
namespace {

constexpr int kThresholdDecimals = 3;
constexpr TValue kNoScheduleValue = -1;

void PrintParameters(std::ostream& out, const TParameters& parameters)
{
    out << '|' << parameters.mainBranches << ',';
    if (parameters.mainThreshold > 0)
        out << FixedText(parameters.mainThreshold, kThresholdDecimals) << ',';
    out << parameters.reoptimizations << ',' << parameters.oracleBranches;
    if (parameters.oracleThreshold != 0)
        out << ',' << FixedText(parameters.oracleThreshold, kThresholdDecimals);
    if (parameters.slack > 0)
        out << ',' << parameters.slack;
    out << '|' << std::flush;
}

/// Times the schedule on a graph of its own, writes gantt and returns the objective.
TValue WriteSchedule(const std::filesystem::path& folder, const TShop& shop, const TTwtBest& best)
{
    TTwtGraph graph(shop);
    for (int machine = 0; machine < shop.machineCount; ++machine)
        graph.FixSequence(machine, best.sequences[machine]);
    WriteGanttFile(folder, graph);
    return graph.Objective();
}

std::string ResultsText(TValue value, std::int64_t foundAfter, std::int64_t elapsed,
                        const TParameters& parameters)
{
    std::ostringstream text;
    text << value << "  " << elapsed << "      ( " << foundAfter << " ) " << (value == 0 ? "*\n" : "\n");
    text << '\n';
    text << "Number_Branches_Main:      " << parameters.mainBranches << '\n';
    text << "Threshold_Main:            " << FixedText(parameters.mainThreshold, kThresholdDecimals) << '\n';
    text << "Number_Reoptimized:        " << parameters.reoptimizations << '\n';
    text << "Number_Branches_Oracle:    " << parameters.oracleBranches << '\n';
    text << "Threshold_Oracle:          " << FixedText(parameters.oracleThreshold, kThresholdDecimals)
         << '\n';
    text << "Slack_Active:                      " << parameters.slack << '\n';
    return text.str();
}

} // namespace

void RunSearch(const std::filesystem::path& folder, const TConsole& console)
{
    TParameters parameters;
    const char* heuristicFile = ReadGeneralFile(folder);
    ReadRestFile(folder, parameters);
    const TShop shop = ReadInstanceFile(folder);
    ReadHeuristicFile(folder / heuristicFile, parameters);

    // Creating them now spares a long search whose results could not be written.
    WriteTextFile(folder / kResultsFile, "");
    WriteTextFile(folder / kStatsFile, "");
    PrintParameters(console.out, parameters);

    const std::int64_t start = console.seconds();
    const auto sinceStart = [&] { return console.seconds() - start; };
    const TTwtBest best = SearchSchedule(shop, parameters, {console.out, sinceStart});

    const TValue value = best.value == kNone ? kNoScheduleValue : WriteSchedule(folder, shop, best);
    const std::int64_t elapsed = sinceStart();
    console.out << "\nTWT=" << value << (value == 0 ? "* " : " ");
    console.out << "\nTIME ( " << best.seconds << " )  " << elapsed << '\n' << std::flush;

    WriteTextFile(folder / kResultsFile, ResultsText(value, best.seconds, elapsed, parameters));
    MergeGanttFile(folder);
}

} // namespace Vqtwt
