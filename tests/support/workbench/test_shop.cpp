#include "tests/support/workbench/test_shop.h"

#include "tests/support/workbench/model_session.h"

#include "mirel/model/model.h"
#include "mirel/model/workspace_files.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace Testing {
namespace {

CString WorkcenterName(int index)
{
    return "W" + std::to_string(index);
}

std::vector<TShopWorkcenter> AllWorkcenters(const TShop& shop)
{
    std::vector<TShopWorkcenter> workcenters = shop.workcenters;
    for (const TShopJob& job : shop.jobs) {
        for (const TShopOperation& operation : job.route)
            workcenters.resize(std::max(workcenters.size(), std::size_t(operation.workcenter) + 1));
    }
    return workcenters;
}

void AddWorkcenter(const TShopWorkcenter& source)
{
    const TID id(EKind::Workcenter, WorkcenterName(Workcenters().GetSize()));
    auto* workcenter = new TWorkcenter(id, int(source.machines.size()), 0, kDefaultStatus);
    Workcenters().Add(workcenter);
    for (int i = 0; i < workcenter->m_machines.GetSize(); ++i) {
        workcenter->m_machines[i]->m_release = source.machines.at(i).release;
        workcenter->m_machines[i]->m_status = source.machines.at(i).status;
    }
    for (const TShopSetup& setup : source.setups)
        workcenter->m_setups.SetAtGrow(StatusIndex(setup.from), StatusIndex(setup.to), setup.time);
}

void AddJob(const TShopJob& source)
{
    auto* job = new TJob("J" + PadNumber(Jobs().GetSize(), 1));
    Jobs().Add(job);
    job->m_release = source.release;
    job->m_due = source.due;
    job->m_weight = source.weight;
    for (const TShopOperation& operation : source.route)
        job->AddOperation(WorkcenterName(operation.workcenter), operation.time, operation.status);
}

void BuildModel(const TShop& shop)
{
    SetFlexibleMode(EnvironmentIsFlexible(int(shop.environment)));
    SetShopType(EnvironmentShopType(int(shop.environment)));
    std::ranges::for_each(AllWorkcenters(shop), AddWorkcenter);
    std::ranges::for_each(shop.jobs, AddJob);
    FitJobsToShop();
}

} // namespace

void WriteExchangeFiles(const TShop& shop, int objective, const std::filesystem::path& folder)
{
    const TModelSession session;
    BuildModel(shop);
    const TSimplifiedNamesScope simplified(objective);
    std::filesystem::remove(folder / "_user.seq");
    SaveModelFile((folder / "_user.mch").c_str(), SerializeMachineFile);
    SaveModelFile((folder / "_user.job").c_str(), SerializeJobFile);
}

TSolverResult ReadResult(const TShop& shop, const std::filesystem::path& folder)
{
    TModelSession session;
    BuildModel(shop);
    try {
        // Any objective will do: reading does not depend on it.
        const TSimplifiedNamesScope simplified(kMakespan);
        LoadModelFile((folder / "_user.seq").c_str(), SerializeSequenceFile);
    } catch (const CException& exception) {
        CorvuGui::ReportException(exception);
    }

    TSolverResult result{{}, session.TakeMessages()};
    for (const TSchedule* schedule : Schedules())
        result.schedules.push_back({schedule->m_name.Str(), schedule->m_values});
    if (result.schedules.empty() && result.errors.empty())
        result.errors = "The file holds no schedule.";
    return result;
}

std::string MachineOrders(const std::string& sequenceFile)
{
    std::istringstream file(sequenceFile);
    std::string orders;
    for (std::string line; std::getline(file, line);) {
        const std::string_view text =
            std::string_view(line).substr(std::min(line.find_first_not_of(" \t"), line.size()));
        if (text.starts_with("Machine:") && !orders.empty())
            orders += " /";
        else if (text.starts_with("Oper:")) {
            const std::size_t digits = line.find_last_not_of("0123456789\r") + 1;
            orders += " " + std::to_string(std::stoi(line.substr(digits)));
        }
    }
    return orders.erase(0, 1);
}

std::vector<TScoredSchedule> RuleSchedules(const TShop& shop)
{
    const TModelSession session;
    BuildModel(shop);
    std::vector<TScoredSchedule> schedules;
    for (const ERule rule : kAllRules) {
        TSchedule schedule;
        schedule.Dispatch(rule);
        schedule.Evaluate(false);
        schedules.push_back({GetRuleShortName(rule).Str(), schedule.m_values});
    }
    return schedules;
}

std::int64_t BestRuleValue(const TShop& shop, int objective)
{
    std::int64_t best = INT64_MAX;
    for (const TScoredSchedule& schedule : RuleSchedules(shop))
        best = std::min(best, schedule.values.at(objective));
    return best;
}

} // namespace Testing
