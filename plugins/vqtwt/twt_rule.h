#pragma once

#include "plugins/vqtwt/twt_machine.h"

namespace Vqtwt {

/// The apparent-tardiness-cost rule, summed over all the jobs that an operation can delay.
class TTwtRule
{
public:
    /// The jobs must outlive the rule. A small k ranks by slack, a large one by weight over time.
    TTwtRule(const std::vector<TJob>& jobs, double averageTime, double k);

    /// How urgent the operation is when its machine becomes free at that time; higher goes first.
    double Priority(const TTwtMachine::TTask& operation, TValue machineFree) const;

    const std::vector<TJob>& Jobs() const { return m_jobs; }

private:
    const std::vector<TJob>& m_jobs;
    double m_slackScale;
};

} // namespace Vqtwt
