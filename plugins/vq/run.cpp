#include "plugins/vq/run.h"

#include "plugins/vq/exchange.h"
#include "plugins/vq/problem.h"
#include "plugins/vq/shifting_bottleneck.h"
#include "plugins/vq/strategy.h"

#include <charconv>

namespace Vq {

const TStrategy* StrategyOfArgument(std::string_view argument)
{
    if (argument.starts_with('+'))
        argument.remove_prefix(1);
    int code = 0;
    std::from_chars(argument.data(), argument.data() + argument.size(), code);
    return FindStrategy(code);
}

int Run(const TStrategy& strategy, const std::filesystem::path& folder, const TRunObserver& observer)
{
    try {
        TExchange exchange(folder);
        std::string machineText;
        std::string jobText;
        const bool hasSetups = exchange.ConvertMachines(machineText);
        exchange.ConvertJobs(jobText);

        TProblem problem;
        problem.ReadWorkcenters(machineText);
        if (!problem.ReadJobs(jobText))
            return kExitFailure;

        ShiftBottlenecks(problem, strategy, hasSetups, observer.onPhase);
        exchange.WriteSequenceFile(problem.FixedSequences().ResultText(), strategy.shortName);
        return kExitSuccess;
    } catch (const TMachineLimitError& error) {
        observer.onLimit(error.what());
        return kExitFailure;
    } catch (const std::exception&) {
        // The program has no console; the workbench reports the exit code.
        return kExitFailure;
    }
}

} // namespace Vq
