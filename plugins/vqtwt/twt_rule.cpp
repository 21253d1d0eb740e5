#include "plugins/vqtwt/twt_rule.h"

#include <algorithm>
#include <cmath>

namespace Vqtwt {
namespace {

constexpr double kPriorityScale = 10000;

} // namespace

TTwtRule::TTwtRule(const std::vector<TJob>& jobs, double averageTime, double k)
    : m_jobs(jobs), m_slackScale(averageTime == 0 ? k : k * averageTime)
{}

double TTwtRule::Priority(const TTwtMachine::TTask& operation, TValue machineFree) const
{
    const TValue idleTime = std::max(operation.head, machineFree) - machineFree;
    double urgency = 0;
    for (const auto& [job, latestStart] : operation.dueDates) {
        // The clock itself does not eat into this slack. The schedules depend on that: keep the signs.
        const TValue slack = latestStart + idleTime;
        const double discount = slack > 0 ? std::exp(-static_cast<double>(slack) / m_slackScale) : 1;
        urgency += static_cast<double>(m_jobs[job].weight) * discount;
    }
    urgency *= kPriorityScale;
    return operation.time == 0 ? urgency : urgency / static_cast<double>(operation.time);
}

} // namespace Vqtwt
