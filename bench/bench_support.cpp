#include "bench/bench_support.h"

#include "mirel/model/model.h"

#include "corvu/foundation/math/random.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int kRepeats = 10;
constexpr int kGeneratedJobs = 200;
constexpr int kGeneratedWorkcenters = 20;

} // namespace

void Measure(const char* name, const std::function<void()>& step, const std::function<void()>& prepare)
{
    std::chrono::duration<double, std::milli> wall{};
    double cpu = 0;
    for (int i = 0; i < kRepeats; ++i) {
        if (prepare)
            prepare();
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        step();
        wall += std::chrono::steady_clock::now() - wallStart;
        cpu += 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    }
    std::printf("%-24s %8.2f ms %8.2f ms CPU\n", name, wall.count() / kRepeats, cpu / kRepeats);
}

void PrintPeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            std::printf("%-24s %8.2f MiB\n", "peak memory", kibibytes / 1024);
    }
}

void GenerateJobShop()
{
    CorvuMath::TRandom random(1);
    SetFlexibleMode(false);
    for (int i = 0; i < kGeneratedWorkcenters; ++i)
        Workcenters().Add(
            new TWorkcenter(TID(EKind::Workcenter, "W" + PadNumber(i, 2)), 1, 0, kDefaultStatus));

    for (int i = 0; i < kGeneratedJobs; ++i) {
        auto* job = new TJob("J" + PadNumber(i, 3));
        Jobs().Add(job);
        job->m_due = random.Uniform(kMaxEntry);
        job->m_weight = 1 + random.Uniform(5);
        while (job->m_route.GetSize() < kGeneratedWorkcenters) {
            const TWorkcenter* workcenter = Workcenters()[random.Uniform(kGeneratedWorkcenters)];
            job->AddOperation(workcenter->m_name, 1 + random.Uniform(99));
        }
    }
}
