#include "plugins/vqls/ffs_graph.h"

#include <ranges>
#include <utility>

namespace Vqls {

TFfsGraph::TFfsGraph(const TShop& shop) : m_shop(shop), m_sequences(shop.StageCount())
{
    for (int stage = 0; stage < shop.StageCount(); ++stage)
        Unfix(stage);
}

void TFfsGraph::Fix(int stage, TStageSequences sequences)
{
    m_sequences[stage] = std::move(sequences);
}

void TFfsGraph::Unfix(int stage)
{
    m_sequences[stage].clear();
    for (int job = 0; job < m_shop.JobCount(); ++job)
        m_sequences[stage].push_back({job});
}

TValue TFfsGraph::TotalWeightedTardiness() const
{
    const std::vector<TValue> completions = Arrivals(m_shop.StageCount());
    TValue total = 0;
    for (int job = 0; job < m_shop.JobCount(); ++job)
        total += m_shop.jobs[job].weight * std::max<TValue>(0, completions[job] - m_shop.jobs[job].due);
    return total;
}

TStageProblem TFfsGraph::StageProblem(int stage) const
{
    const std::vector<TValue> heads = Arrivals(stage);
    const TDueDateTable dueDates = LatestCompletions(stage);

    std::vector<TStageJob> jobs;
    for (int job = 0; job < m_shop.JobCount(); ++job) {
        jobs.push_back({m_shop.jobs[job].weight, heads[job], m_shop.jobs[job].times[stage], {}});
        for (int delayed = 0; delayed < m_shop.JobCount(); ++delayed) {
            if (dueDates[job][delayed] != kNone)
                jobs.back().dueDates.push_back({delayed, dueDates[job][delayed]});
        }
    }
    return {m_shop.machineCounts[stage], std::move(jobs)};
}

/// When each job has passed all stages before this one.
std::vector<TValue> TFfsGraph::Arrivals(int stage) const
{
    std::vector<TValue> ready;
    for (const TJob& job : m_shop.jobs)
        ready.push_back(job.release);

    for (int passed = 0; passed < stage; ++passed) {
        for (const TJobOrder& order : m_sequences[passed]) {
            TValue free = 0;
            for (const int job : order)
                free = ready[job] = std::max(free, ready[job]) + m_shop.jobs[job].times[passed];
        }
    }
    return ready;
}

/// Works back from the end of the shop, where a job that is late already only asks not to become later.
TFfsGraph::TDueDateTable TFfsGraph::LatestCompletions(int stage) const
{
    const int jobCount = m_shop.JobCount();
    const std::vector<TValue> completions = Arrivals(m_shop.StageCount());
    TDueDateTable latest(jobCount, std::vector<TValue>(jobCount, kNone));
    for (int job = 0; job < jobCount; ++job)
        latest[job][job] = std::max(m_shop.jobs[job].due, completions[job]);

    // An operation's latest start is the latest completion of the one before it in the route.
    for (int later = m_shop.StageCount() - 1; later > stage; --later) {
        for (const TJobOrder& order : m_sequences[later]) {
            int next = kNoJob;
            for (const int job : order | std::views::reverse) {
                for (int delayed = 0; delayed < jobCount; ++delayed) {
                    TValue& date = latest[job][delayed];
                    if (next != kNoJob)
                        date = std::min(date, latest[next][delayed]);
                    if (date != kNone)
                        date -= m_shop.jobs[job].times[later];
                }
                next = job;
            }
        }
    }
    return latest;
}

} // namespace Vqls
