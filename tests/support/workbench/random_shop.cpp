#include "tests/support/workbench/test_shop.h"

#include "mirel/model/model.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Testing {
namespace {

class TShopGenerator
{
public:
    explicit TShopGenerator(const TRandomShopOptions& options)
        : m_options(options), m_shopType(EnvironmentShopType(int(options.environment))),
          m_workcenterCount(m_shopType == EShopType::Single ? 1 : options.workcenters), m_random(options.seed)
    {}

    TShop Generate()
    {
        TShop shop{.environment = m_options.environment};
        for (int i = 0; i < m_workcenterCount; ++i)
            shop.workcenters.push_back(DrawWorkcenter());
        for (int i = 0; i < m_options.jobs; ++i)
            shop.jobs.push_back(DrawJob());
        return shop;
    }

private:
    // The standard distributions differ between libraries; the engine does not.
    int Draw(int low, int high) { return low + int(m_random() % unsigned(high - low + 1)); }
    char DrawStatus() { return m_options.setups ? char(Draw('A', 'C')) : 'A'; }
    /// About half the time that a machine needs for all jobs.
    int Horizon() const { return std::min(m_options.jobs * m_options.maxTime / 4, kMaxEntry); }

    TShopWorkcenter DrawWorkcenter()
    {
        TShopWorkcenter workcenter;
        if (EnvironmentIsFlexible(int(m_options.environment)))
            workcenter.machines.resize(
                Draw(std::min(m_workcenterCount == 1 ? 2 : 1, m_options.maxMachines), m_options.maxMachines));
        for (TShopMachine& machine : workcenter.machines)
            machine = {m_options.availabilityDates ? Draw(0, m_options.maxTime) : 0, DrawStatus()};

        for (const char from : {'A', 'B', 'C'}) {
            for (const char to : {'A', 'B', 'C'}) {
                if (m_options.setups && from != to)
                    workcenter.setups.push_back({from, to, Draw(1, m_options.maxTime / 2 + 1)});
            }
        }
        return workcenter;
    }

    std::vector<int> DrawVisits()
    {
        std::vector<int> visits(m_workcenterCount);
        std::iota(visits.begin(), visits.end(), 0);
        if (m_shopType == EShopType::Job) {
            for (int i = m_workcenterCount - 1; i > 0; --i)
                std::swap(visits[i], visits[Draw(0, i)]);
            if (m_options.partialRoutes)
                visits.resize(Draw(1, m_workcenterCount));
        }
        return visits;
    }

    TShopJob DrawJob()
    {
        TShopJob job{.release = m_options.releases ? Draw(0, Horizon()) : 0, .weight = Draw(1, 5)};
        int work = 0;
        for (const int workcenter : DrawVisits()) {
            job.route.push_back({workcenter, Draw(1, m_options.maxTime), DrawStatus()});
            work += job.route.back().time;
        }
        job.due = std::min(job.release + work + Draw(0, Horizon() / 2), kMaxEntry);
        return job;
    }

    TRandomShopOptions m_options;
    EShopType m_shopType;
    int m_workcenterCount;
    std::mt19937 m_random;
};

} // namespace

TShop RandomShop(const TRandomShopOptions& options)
{
    return TShopGenerator(options).Generate();
}

} // namespace Testing
