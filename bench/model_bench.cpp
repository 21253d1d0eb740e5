// Times loading, the dispatching rules, evaluation and the sequence file.
//
// usage: model_bench [BASE]    on BASE.mch and BASE.job, or on a generated job shop of 4,000 operations

#include "bench/bench_support.h"
#include "mirel/model/model.h"
#include "mirel/model/workspace_files.h"

#include "corvu/foundation/app/message_box.h"
#include "mirel/res/workbench_strings.h"
#include "platform/archive.h"

namespace {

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
