#include "plugins/quarry/program.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "plugins/quarry/exchange_files.h"
#include "plugins/quarry/local_search.h"
#include "plugins/quarry/objective.h"
#include "plugins/quarry/schedule_graph.h"
#include "plugins/quarry/start_schedule.h"

#include <ostream>

namespace Quarry {

namespace {

constexpr std::chrono::seconds kDefaultTimeLimit{60};

std::chrono::seconds ParseTimeLimit(const std::string& text)
{
    const int seconds = Corvu::StrToInt(text.c_str());
    if (seconds == CorvuMath::NanI)
        Corvu::ThrowMessageExpected("Time limit in seconds");
    return std::chrono::seconds(seconds);
}

/// What separates the weighted completion times, which the search minimises, from the weighted flow time.
std::int64_t WeightedReleaseDates(const TShop& shop)
{
    std::int64_t sum = 0;
    for (const TJob& job : shop.jobs)
        sum += job.weight * job.release;
    return sum;
}

} // namespace

int Run(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
        const TEnvironment& environment)
{
    std::ostream& console = environment.console;
    const TObjective* const objective =
        FindObjective(arguments.empty() ? kMakespan : Corvu::StrToInt(arguments[0].c_str()));
    if (!objective) {
        console << "Incorrect Objective Function.\n";
        return 1;
    }
    console << "Objective Function: " << objective->title << '\n';
    const std::chrono::seconds timeLimit =
        arguments.size() < 2 ? kDefaultTimeLimit : ParseTimeLimit(arguments[1]);

    TShop shop = ReadShop(folder);
    objective->Prepare(shop);
    TScheduleGraph graph(shop, build_start_schedule(shop), objective->IsMaximum());
    TLocalSearch search(graph, *objective, environment,
                        [&](const TSequences& best) { WriteSequences(folder, *objective, best); });
    const TLocalSearch::EOutcome outcome = search.search(timeLimit);
    if (outcome != TLocalSearch::EOutcome::TimeUp)
        return outcome == TLocalSearch::EOutcome::Optimal ? 0 : 1;

    if (objective->code == kTotalWeightedFlowTime)
        console << "\nFinal Result: " << search.BestValue() - WeightedReleaseDates(shop) << '\n';
    console << "\nProgram finished!\n";
    return 0;
}

} // namespace Quarry
