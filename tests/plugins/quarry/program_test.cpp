#include "tests/plugins/quarry/quarry_run.h"
#include "tests/support/program_run.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <set>

namespace {

using namespace Testing;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class QuarryProgram : public TQuarryRun
{};

// The job file carries the shop's weights whatever the objective, as one that the workbench did not write
// may; only the weighted objectives heed them. The console tells each new best of a descent from one of a
// walk, in the order they were found.
TEST_F(QuarryProgram, FindsTheOptimaOfASmallShop)
{
    const struct
    {
        int objective;
        const char* opening;
        const char* steps;
        const char* name;
        int optimum;
    } cases[] = {
        {1, "Makespan\n\nFirst Solution: 20\n", "Small Step: 18\n", "Cmax", 18},
        {4, "Total Flow Time\n\nFirst Solution: 70\n", "Small Step: 69\nSmall Step: 65\nSmall Step: 64\n",
         "sum(C)", 64},
        {5, "Total Tardiness\n\nFirst Solution: 11\n",
         "Small Step: 8\nSmall Step: 7\nLarge Step: 6\nSmall Step: 5\n", "sum(T)", 5},
        {6, "Total Weighted Flow Time\n\nFirst Solution: 170\n", "Small Step: 163\n", "sum(wC)", 163},
        {7, "Total Weighted Tardiness\n\nFirst Solution: 21\n", "Small Step: 12\n", "sum(wT)", 12},
    };
    m_weightsInFiles = true;
    for (const auto& [objective, opening, steps, name, optimum] : cases) {
        SCOPED_TRACE(name);
        const std::string closing =
            objective == 6 ? "\nFinal Result: 137\n\nProgram finished!\n" : "\nProgram finished!\n";
        EXPECT_EQ(Solve(SmallJobShop(), objective),
                  std::string("Objective Function: ") + opening + steps + closing);
        EXPECT_EQ(m_result.Value(objective), optimum);
        EXPECT_THAT(m_folder.Read("_user.seq"), StartsWith(std::string("Schedule: Local Search / ") + name +
                                                           "\r\nMachine: Wkc000\r\n  Oper: Job00"));
    }
}

TEST_F(QuarryProgram, HonoursAvailabilityDates)
{
    TShop shop = SmallJobShop();
    shop.workcenters = {{}, {.machines = {{.release = 10}}}, {}};
    EXPECT_EQ(LastValue(Solve(shop, kObjectiveMakespan)), 24);
    EXPECT_EQ(m_result.Value(kObjectiveMakespan), 24);
}

TEST_F(QuarryProgram, StopsAtAProvenOptimum)
{
    TShop shop = SmallJobShop();
    for (TShopJob& job : shop.jobs)
        job.due = 999;
    EXPECT_EQ(Solve(shop, kObjectiveTardiness),
              "Objective Function: Total Tardiness\nOptimal value (=0)!!\nExit Program!!\n");

    // The start schedule lets the short job go first, which makes the other late.
    const TShop tight{.jobs = {{0, 9, 1, {{0, 1}, {1, 1}}}, {0, 6, 1, {{0, 5}, {1, 1}}}}};
    EXPECT_THAT(Solve(tight, kObjectiveTardiness),
                EndsWith("First Solution: 1\nOptimal value (=0)!!\nExit Program!!\n"));
    EXPECT_EQ(m_result.Value(kObjectiveTardiness), 0);

    shop.jobs.resize(1);
    EXPECT_THAT(Solve(shop, kObjectiveMakespan),
                EndsWith("First Solution: 10\nOptimal value (no critical edges)!!\nExit Program!!\n"));
}

TEST_F(QuarryProgram, MakesAVeryLargeStepWhenItStalls)
{
    const TShop shop = RandomShop({.jobs = 8, .workcenters = 4, .maxTime = 99});
    const std::string output = Solve(shop, kObjectiveWeightedTardiness, 5);
    EXPECT_THAT(output, HasSubstr("\n***** Very large step *****\n"));
    EXPECT_EQ(m_result.Value(kObjectiveWeightedTardiness), LastValue(output));
    EXPECT_LT(LastValue(output), BestRuleValue(shop, kObjectiveWeightedTardiness));
}

TEST_F(QuarryProgram, ReportsTheWorkbenchsValueOnExtremeData)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        TShop shop = RandomShop({.seed = seed,
                                 .jobs = 20,
                                 .workcenters = 4,
                                 .maxTime = 9999,
                                 .releases = true,
                                 .availabilityDates = true});
        for (TShopJob& job : shop.jobs) {
            job.due = 0;
            job.weight = job.weight == 1 ? 0 : 9999;
            for (TShopOperation& operation : job.route)
                operation.time = operation.time % 4 == 0 ? 0 : operation.time;
        }
        const std::int64_t value = LastValue(Solve(shop, kObjectiveWeightedTardiness, 0));
        EXPECT_EQ(value, m_result.Value(kObjectiveWeightedTardiness));
        EXPECT_GT(value, INT32_MAX);
    }

    // Shortest first on each machine is optimal, so the start schedule is the one to deliver.
    TShop twoMachines;
    for (int job = 0; job < 10; ++job)
        twoMachines.jobs.push_back({0, 0, 9999, {{job % 2, 9000 + job}}});
    EXPECT_EQ(LastValue(Solve(twoMachines, kObjectiveWeightedTardiness, 0)), 2700679905);
    EXPECT_EQ(m_result.Value(kObjectiveWeightedTardiness), 2700679905);
    EXPECT_EQ(LastValue(Solve(twoMachines, kObjectiveWeightedFlowTime, 0)), 2700679905);
}

/// Keeps, in the kernel's queue for a folder, every change made to one of its files under that file's own
/// name, from its start until it is read, whatever the timing of the writer.
class TChangesByName
{
public:
    TChangesByName(const std::filesystem::path& folder, std::string name)
        : m_queue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name))
    {
        EXPECT_GE(
            inotify_add_watch(m_queue, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
            0);
    }
    ~TChangesByName() { close(m_queue); }
    TChangesByName(const TChangesByName&) = delete;
    TChangesByName& operator=(const TChangesByName&) = delete;

    /// The kinds of change so far: "created", "written", "closed after writing", "renamed onto", and
    /// "changes lost" where the queue ran over.
    std::set<std::string> Kinds() const
    {
        std::set<std::string> kinds;
        alignas(inotify_event) char buffer[65536];
        for (ssize_t size; (size = read(m_queue, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(at);
                at += sizeof(inotify_event) + event.len;
                if ((event.mask & IN_Q_OVERFLOW) != 0)
                    kinds.insert("changes lost");
                if (event.len == 0 || event.name != m_name)
                    continue;
                for (const auto& [mask, kind] :
                     {std::pair(IN_CREATE, "created"), std::pair(IN_MODIFY, "written"),
                      std::pair(IN_CLOSE_WRITE, "closed after writing"),
                      std::pair(IN_MOVED_TO, "renamed onto")}) {
                    if ((event.mask & mask) != 0)
                        kinds.insert(kind);
                }
            }
        }
        return kinds;
    }

private:
    int m_queue;
    std::string m_name;
};

// A kill may come at any moment, so `_user.seq` must only ever be replaced whole: the folder's own record of
// changes must show it renamed onto and never written under its name, wherever the kill lands.
TEST_F(QuarryProgram, LeavesACompleteScheduleWheneverItIsKilled)
{
    const TShop shop = RandomShop({.jobs = 30, .workcenters = 10, .maxTime = 99});
    const char* const script = R"("$0" 7 60 &
        while [ ! -e _user.seq ] && kill -0 $!; do sleep 0.002; done
        sleep "$1"; kill -9 $!; wait $!)";
    for (const char* delay : {"0", "0.003", "0.007", "0.015", "0.03", "0.06"}) {
        WriteExchangeFiles(shop, kObjectiveWeightedTardiness, m_folder.Path());
        const TChangesByName changes(m_folder.Path(), "_user.seq");
        const TProgramResult run =
            RunProgram({"/bin/sh", "-c", script, ProgramPath("Quarry"), delay}, m_folder.Path());
        EXPECT_EQ(run.exitCode, 128 + 9) << run.output;
        EXPECT_EQ(changes.Kinds(), std::set<std::string>{"renamed onto"});
        const TSolverResult result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(result.IsValid()) << result.errors;
    }
}

TEST_F(QuarryProgram, RunsOnTheRealClock)
{
    WriteExchangeFiles(SmallJobShop(), kObjectiveMakespan, m_folder.Path());
    const TProgramResult run = RunProgram({ProgramPath("Quarry"), "1", "0", "ignored"}, m_folder.Path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, EndsWith("\nProgram finished!\n"));
    EXPECT_EQ(ReadResult(SmallJobShop(), m_folder.Path()).Value(kObjectiveMakespan), LastValue(run.output));
}

TEST_F(QuarryProgram, RefusesWhatItCannotSolve)
{
    const auto expectRefusal = [&](const char* objective, const char* limit, const char* message) {
        const TProgramResult run = RunProgram({ProgramPath("Quarry"), objective, limit}, m_folder.Path());
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_THAT(run.output, HasSubstr(message));
        EXPECT_FALSE(m_folder.Has("_user.seq"));
    };
    expectRefusal("2", "0", "Incorrect Objective Function.\n");
    expectRefusal("1", "soon", "Time limit in seconds expected");
    expectRefusal("1", "0", "_user.mch");

    const std::string park = "Ordinary:\nWorkcenter: Wkc000\nWorkcenter: Wkc001\n";
    const std::string job = "Shop: Flow\nJob: Job000\n";
    const std::string huge = "Weight: 2000000000\nOper: Wkc000;2000000000\nOper: Wkc001;2000000000\n";
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"Flexible:\n", job, "Local Search doesn't handle flexible machine environments!!!!"},
        {"Ordinary:\nWorkcenter: Wkc000\n", job, "Only one machine -> Single machine problem!!"},
        {park, "Shop: Single\n", "Not a flow or a job shop environment!!"},
        {park, "Shop: Job\n", "Only one job!!"},
        {park, "", "expected"},
        {park, job + "Due 5\n", "expected"},
        {park, job + "Oper: Wkc000\n", "expected"},
        {park, job, "not valid"},
        {park, job + "Oper: Wkc000;1;A\nOper: Wkc002;1;A\n", "not valid"},
        {park, job + "Oper: Wkc000;-1;A\n", "Negative"},
        {park, job + huge + "Job: Job001\n" + huge, "too large"},
    };
    for (const auto& [machines, jobs, message] : cases) {
        m_folder.Write("_user.mch", machines);
        m_folder.Write("_user.job", jobs);
        expectRefusal("7", "0", message);
    }
}

} // namespace
