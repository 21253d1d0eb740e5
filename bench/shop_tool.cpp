// The workbench's side of a solver run without the workbench, for scripts.

#include "mirel/model/model.h"
#include "mirel/model/workspace_files.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/conversions.h"
#include "mirel/res/workbench_strings.h"

#include <iostream>
#include <vector>

namespace {

constexpr char kUsage[] = R"(usage: shop_tool export BASE OBJECTIVE FOLDER
       shop_tool score BASE FILE
       shop_tool rules BASE [FILE]

BASE.mch and BASE.job are the workspace.
  export  writes FOLDER/_user.mch and FOLDER/_user.job, simplified for the objective (1 to 7)
  score   checks and scores the schedules of FILE, a solver's _user.seq; fails when there is no valid one
  rules   scores the eight dispatching rules, and saves their schedules to FILE

A score is one line: the schedule's name and the values of objectives 1 to 7, separated by tabs.
)";

enum : int { kSuccess, kFailure, kBadUsage };

void LoadWorkspace(const CString& base)
{
    LoadModelFile(base + ".mch", SerializeMachineFile);
    LoadModelFile(base + ".job", SerializeJobFile);
}

int PrintScores()
{
    for (const TSchedule* schedule : Schedules()) {
        std::cout << schedule->m_name;
        for (int objective = kMakespan; objective < kObjectiveCount; ++objective)
            std::cout << '\t' << schedule->m_values[objective];
        std::cout << '\n';
    }
    return Schedules().IsEmpty() ? kFailure : kSuccess;
}

int Export(const CString& base, int objective, const CString& folder)
{
    CheckIntRange(objective, kMakespan, kTotalWeightedTardiness);
    LoadWorkspace(base);
    const TSimplifiedNamesScope simplified(objective);
    SaveModelFile(folder + "/_user.mch", SerializeMachineFile);
    SaveModelFile(folder + "/_user.job", SerializeJobFile);
    return kSuccess;
}

int Score(const CString& base, const CString& file)
{
    LoadWorkspace(base);
    // Any objective will do: reading does not depend on it.
    const TSimplifiedNamesScope simplified(kMakespan);
    LoadModelFile(file, SerializeSequenceFile);
    return PrintScores();
}

int ScoreRules(const CString& base, const CString& file)
{
    LoadWorkspace(base);
    for (const ERule rule : kAllRules) {
        auto* schedule = new TSchedule;
        Schedules().Add(schedule);
        schedule->m_name = GetRuleShortName(rule);
        schedule->Dispatch(rule);
        schedule->Evaluate(false);
    }
    if (!file.IsEmpty())
        SaveModelFile(file, SerializeSequenceFile);
    return PrintScores();
}

int Run(const std::vector<CString>& arguments)
{
    const std::size_t count = arguments.size();
    if (count == 4 && arguments[0] == "export")
        return Export(arguments[1], Corvu::StrToInt(arguments[2]), arguments[3]);
    if (count == 3 && arguments[0] == "score")
        return Score(arguments[1], arguments[2]);
    if ((count == 2 || count == 3) && arguments[0] == "rules")
        return ScoreRules(arguments[1], count == 3 ? arguments[2] : CString());
    std::cerr << kUsage;
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv)
{
    Corvu::SetAppStrings(WorkbenchStrings());
    try {
        return Run({argv + 1, argv + argc});
    } catch (const CException& exception) {
        CorvuGui::ReportException(exception);
        return kFailure;
    }
}
