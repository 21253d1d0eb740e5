// Times loading, the dispatching rules, evaluation and the sequence file.
//
// usage: model_bench [BASE]    on BASE.mch and BASE.job, or on a generated job shop of 4,000 operations

#include "mirel/model/model.h"
#include "mirel/model/workspace_files.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/math/random.h"
#include "mirel/res/workbench_strings.h"
#include "platform/archive.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int kRepeats = 10;
constexpr int kGeneratedJobs = 200;
constexpr int kGeneratedWorkcenters = 20;

template <class TStep>
void Measure(const char* name, TStep step)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < kRepeats; ++i)
        step();
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-24s %8.2f ms %8.2f ms CPU\n", name, wall.count() / kRepeats, cpu / kRepeats);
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

CString Store(TSerializer serialize)
{
    CArchive archive;
    serialize(archive);
    return archive.GetStored();
}

void Load(const CString& text, TSerializer serialize)
{
    CArchive archive(text.View());
    serialize(archive);
}

void MeasureLoading(const char* base)
{
    if (base) {
        Measure("load the shop", [&] {
            ResetModel();
            LoadModelFile(CString(base) + ".mch", SerializeMachineFile);
            LoadModelFile(CString(base) + ".job", SerializeJobFile);
        });
        return;
    }

    GenerateJobShop();
    const CString machines = Store(SerializeMachineFile);
    const CString jobs = Store(SerializeJobFile);
    Measure("load the shop", [&] {
        ResetModel();
        Load(machines, SerializeMachineFile);
        Load(jobs, SerializeJobFile);
    });
}

void MeasureSchedules()
{
    for (const ERule rule : kAllRules) {
        auto* schedule = new TSchedule;
        Schedules().Add(schedule);
        Measure(GetRuleShortName(rule), [&] { schedule->Dispatch(rule); });
        Measure("  evaluate", [&] { schedule->Evaluate(true); });
    }

    CString sequences;
    Measure("write these schedules", [&] { sequences = Store(SerializeSequenceFile); });
    Measure("read these schedules", [&] {
        Schedules().DestroyAll();
        Load(sequences, SerializeSequenceFile);
    });
}

void PrintPeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            std::printf("%-24s %8.2f MiB\n", "peak memory", kibibytes / 1024);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Corvu::SetAppStrings(WorkbenchStrings());
    try {
        MeasureLoading(argc > 1 ? argv[1] : nullptr);
        MeasureSchedules();
    } catch (const CException& exception) {
        CorvuGui::ReportException(exception);
        return 1;
    }
    PrintPeakMemory();
    return 0;
}
