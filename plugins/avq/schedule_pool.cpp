#include "plugins/avq/schedule_pool.h"

#include "plugins/avq/chain/failure.h"
#include "plugins/avq/random.h"

#include <algorithm>
#include <numeric>

namespace Avq {

namespace {

constexpr std::size_t kCapacity = 10;

} // namespace

void TSchedulePool::Offer(const TSchedule& schedule, TTime value)
{
    if (m_entries.size() < kCapacity) {
        m_entries.push_back({schedule, value});
        return;
    }
    TEntry& worst = *std::ranges::max_element(m_entries, {}, &TEntry::value);
    if (value <= worst.value) {
        worst.schedule = schedule;
        worst.value = value;
    }
}

/// In the entries' order, and adding up to 1.
std::vector<double> TSchedulePool::Weights() const
{
    std::vector<std::size_t> ranking(m_entries.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::ranges::stable_sort(ranking, {}, [this](std::size_t index) { return m_entries[index].value; });

    std::vector<double> weights(m_entries.size());
    double weight = 1;
    for (const std::size_t index : ranking) {
        weight /= 2;
        weights[index] = weight;
    }
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& share : weights)
        share /= sum;
    return weights;
}

TSchedule TSchedulePool::Draw(TRandom& random)
{
    const std::vector<double> weights = Weights();
    const double point = random.random_uniform() * std::accumulate(weights.begin(), weights.end(), 0.0);
    double reached = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        reached += weights[index];
        if (point <= reached) {
            TSchedule drawn = std::move(m_entries[index].schedule);
            m_entries.erase(m_entries.begin() + index);
            return drawn;
        }
    }
    throw Chain::TFailure("Error in selection \n");
}

} // namespace Avq
