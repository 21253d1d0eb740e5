#include "mirel/model/rule.h"

#include "mirel/model/model.h"

#include "corvu/foundation/text/messages.h"
#include "mirel/res/model_texts.h"
#include "platform/exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Waiting and setups count a little more than processing, which settles ties in favour of starting now.
constexpr double kRemainingWorkFactor = 0.99;

/// The long name, a line feed and the short name.
CString RulePrompt(ERule rule)
{
    return Corvu::AfxString(IDS_RULE_ATCS + unsigned(rule));
}

/// The time from now until the job could be complete: the value of the SPT rule.
double TimeToFinish(const TOperation& operation, const TSequence& sequence)
{
    const TTime wait = std::max<TTime>(operation.m_ready - sequence.m_freeTime, 0);
    return double(wait + sequence.SetupTime(operation)) +
           kRemainingWorkFactor * double(operation.m_remainingWork);
}

double ApparentTardinessCost(const TOperation& operation, const TSequence& sequence)
{
    const TJob& job = *operation.m_job;
    const TWorkcenter& workcenter = *sequence.m_machine->m_workcenter;
    const TAtcsParameters& parameters = AtcsParameters();

    const double timeToFinish = TimeToFinish(operation, sequence);
    const double start = double(std::max(operation.m_ready, sequence.m_freeTime));
    const double slack = std::max(job.m_due - timeToFinish - start, 0.0);

    double cost =
        job.m_weight / timeToFinish * std::exp(-slack / (parameters.k1 * workcenter.m_averageProcessing));
    if (workcenter.m_averageSetup > 0)
        cost *=
            std::exp(-double(sequence.SetupTime(operation)) / (parameters.k2 * workcenter.m_averageSetup));
    return cost;
}

} // namespace

CString GetRuleShortName(ERule rule)
{
    const CString prompt = RulePrompt(rule);
    return prompt.Mid(prompt.Find('\n') + 1);
}

double GetPriority(ERule rule, const TOperation& operation, const TSequence& sequence)
{
    const TJob& job = *operation.m_job;
    switch (rule) {
    case ERule::ATCS:
        return -ApparentTardinessCost(operation, sequence);
    case ERule::EDD:
        return job.m_due;
    case ERule::MS:
        return double(job.m_due - operation.m_remainingWork);
    case ERule::FCFS:
        return double(operation.m_ready);
    case ERule::LPT:
        return 1 / double(operation.m_remainingWork);
    case ERule::SPT:
        return TimeToFinish(operation, sequence);
    case ERule::WSPT:
        return job.m_weight > 0 ? TimeToFinish(operation, sequence) / job.m_weight
                                : std::numeric_limits<double>::max();
    case ERule::CR:
        return double(job.m_due - sequence.m_freeTime) / TimeToFinish(operation, sequence);
    }
    throw CInvalidArgException();
}
