#include "plugins/vq/objectives.h"

namespace Vq {

double Makespan(const TOutcome& outcome)
{
    double latest = 0;
    for (const double completion : outcome.completions)
        latest = std::max(latest, completion);
    return latest;
}

double MaximumLateness(const TOutcome& outcome)
{
    double worst = 0;
    for (int job = 0; job < outcome.JobCount(); ++job)
        worst = std::max(worst, outcome.weights[job] * (outcome.completions[job] - outcome.dueDates[job]));
    return worst;
}

double WeightedCompletion(const TOutcome& outcome)
{
    double sum = 0;
    for (int job = 0; job < outcome.JobCount(); ++job)
        sum += outcome.weights[job] * outcome.completions[job];
    return sum;
}

double WeightedTardiness(const TOutcome& outcome)
{
    double sum = 0;
    for (int job = 0; job < outcome.JobCount(); ++job) {
        const double lateness = outcome.completions[job] - outcome.dueDates[job];
        sum += lateness * (lateness > 0 ? outcome.weights[job] : outcome.earlyWeights[job]);
    }
    return sum;
}

} // namespace Vq
