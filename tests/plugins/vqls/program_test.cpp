#include "platform/process.h"
#include "plugins/vqls/program.h"
#include "tests/plugins/vqls/watchdog.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using namespace Testing;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

constexpr char kQuestion[] = "Number of Times to Run (Choose 1 ~ 5) ";

struct TFlowJob
{
    int release;
    int due;
    int weight;
    std::vector<int> times;
};

TShop FlowShop(const std::vector<int>& machineCounts, const std::vector<TFlowJob>& jobs)
{
    TShop shop{.environment = EEnvironment::FlexibleFlowShop};
    for (const int count : machineCounts)
        shop.workcenters.push_back({std::vector<TShopMachine>(count)});
    for (const TFlowJob& job : jobs) {
        shop.jobs.push_back({job.release, job.due, job.weight});
        for (int stage = 0; stage < std::ssize(job.times); ++stage)
            shop.jobs.back().route.push_back({stage, job.times[stage]});
    }
    return shop;
}

TShop TwoStageShop()
{
    return FlowShop({2, 1}, {{0, 8, 2, {4, 3}}, {0, 7, 1, {3, 4}}, {1, 9, 3, {5, 2}}, {2, 10, 2, {2, 5}}});
}

enum class EDueDates { TightDue, DrawnDue, SlackDue };
enum class EWeights { DrawnWeights, EqualWeights };

/// A drawn shop whose due dates are halved, kept or put 20 later, and whose weights may all be 1.
TShop DrawnShop(const TRandomShopOptions& options, EDueDates dueDates, EWeights weights)
{
    TShop shop = RandomShop(options);
    for (TShopJob& job : shop.jobs) {
        if (dueDates == EDueDates::TightDue)
            job.due /= 2;
        else if (dueDates == EDueDates::SlackDue)
            job.due += 20;
        if (weights == EWeights::EqualWeights)
            job.weight = 1;
    }
    return shop;
}

class VqlsProgram : public testing::Test
{
protected:
    void Prepare(const TShop& shop)
    {
        WriteExchangeFiles(shop, kObjectiveWeightedTardiness, m_folder.Path());
    }

    /// The workbench's value of the delivered schedule, which must be the printed one.
    std::int64_t DeliveredValue(const TShop& shop)
    {
        const TSolverResult result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(result.IsValid()) << result.errors;
        if (result.schedules.empty())
            return -1; // a run that delivered nothing has failed above; a table's other rows still run
        const std::int64_t value = result.Value(kObjectiveWeightedTardiness);
        EXPECT_THAT(m_output, HasSubstr(" Run(s) = " + std::to_string(value) + "\n"));
        return value;
    }

    /// Runs the program in this process, on a known seed and a clock that moves on by 2.9 seconds. Each of
    /// these runs takes a second at most, and several times that under the address sanitizer, so one that
    /// goes on for three minutes never ends.
    std::int64_t Solve(const TShop& shop, const char* answer = "1", std::uint32_t seed = 1)
    {
        Prepare(shop);
        std::istringstream in(answer);
        std::ostringstream out;
        const auto clock = [now = std::chrono::steady_clock::time_point()]() mutable {
            return now += std::chrono::milliseconds(2900);
        };
        {
            const Vqls::TWatchdog watchdog(std::chrono::minutes(3), "The run");
            EXPECT_EQ(Vqls::RunProgram({m_folder.Path(), in, out, out, seed, clock}), 0) << out.str();
        }
        m_output = out.str();
        return DeliveredValue(shop);
    }

    /// Runs the program as the workbench starts it. These runs end within seconds and a refusal at once, so a
    /// run that goes on past the limit never ends: `timeout` stops it, with the exit code 124.
    int Start(const std::string& answer, int seconds = 60)
    {
        const TProgramResult run = RunProgram(
            {"timeout", std::to_string(seconds), ProgramPath("VQLS"), "7", "60"}, m_folder.Path(), answer);
        m_output = run.output;
        return run.exitCode;
    }

    void ExpectRefusal(const std::string& message, const std::string& answer = "1\n")
    {
        EXPECT_EQ(Start(answer, 10), 1) << message;
        EXPECT_THAT(m_output, HasSubstr(message));
        EXPECT_FALSE(m_folder.Has("_user.seq")) << message;
    }

    /// The job numbers of each machine in `_user.seq`: machines apart by " / ", stages by " | ", and "-" for
    /// a machine without jobs.
    std::string MachineOrders() const
    {
        std::istringstream file(m_folder.Read("_user.seq"));
        std::string orders;
        int stage = -1;
        bool idle = false;
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("   Machine:        Wkc")) {
                const int next = std::stoi(line.substr(22, 3));
                orders += std::string(idle ? " -" : "") + (stage < 0 ? "" : next == stage ? " /" : " |");
                stage = next;
                idle = true;
            } else if (line.starts_with("      Oper:        Job")) {
                orders += " " + std::to_string(std::stoi(line.substr(22)));
                idle = false;
            }
        }
        return (orders + (idle ? " -" : "")).erase(0, 1);
    }

    /// What each run prints, runs apart by " | ": its initial value, each new value after "> ", the number
    /// of local searches after "*" and its total after "= ", or "optimal" when it needs no search.
    std::string ConsoleValues() const
    {
        static const std::regex kMarks(R"(Run: |Initial Value = (\d+)|New Value = (\d+)|(\* )|)"
                                       R"(0 tardiness\. Optimal!|Total Weighted Tardiness = +(\d+))");
        std::string values;
        int searches = 0;
        const auto noteSearches = [&] {
            if (searches > 0)
                values += " *" + std::to_string(std::exchange(searches, 0));
        };
        for (auto mark = std::sregex_iterator(m_output.begin(), m_output.end(), kMarks);
             mark != std::sregex_iterator(); ++mark) {
            const std::smatch& found = *mark;
            if (found[3].matched) {
                ++searches;
                continue;
            }
            noteSearches();
            if (found[1].matched)
                values += " " + found.str(1);
            else if (found[2].matched)
                values += " > " + found.str(2);
            else if (found[4].matched)
                values += " = " + found.str(4);
            else if (found.str() != "Run: ")
                values += " optimal";
            else if (!values.empty())
                values += " |";
        }
        noteSearches();
        return values.erase(0, 1);
    }

    TScratchFolder m_folder;
    std::string m_output;
};

TEST_F(VqlsProgram, RunsAsOftenAsAnswered)
{
    Prepare(TwoStageShop());
    ASSERT_EQ(Start("3\n"), 0) << m_output;
    EXPECT_GE(DeliveredValue(TwoStageShop()), 19);
    EXPECT_THAT(m_output,
                ContainsRegex("First Run: \n \nInitial Value = .*Second Run: \n \nInitial Value = .*"
                              "Third Run: \n \nInitial Value = .*\nBest Solution Value in 3 Run"));
}

TEST_F(VqlsProgram, ShowsItsQuestionOnATerminalBeforeTheAnswerIsTyped)
{
    Prepare(TwoStageShop());
    const auto process = CProcess::Start(
        {.arguments = {ProgramPath("VQLS")}, .folder = m_folder.Path(), .environment = {}, .terminal = true});
    ASSERT_TRUE(process);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (m_output != kQuestion && process->IsRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_output += process->ReadTerminal();
    }
    ASSERT_EQ(m_output, kQuestion);
    ASSERT_TRUE(process->WriteTerminal("1\r"));
    EXPECT_EQ(process->Wait(), 0);
}

TEST_F(VqlsProgram, StopsAtOnceWithoutTardiness)
{
    // The due dates are so distant that every index of the list schedule is 0.
    EXPECT_EQ(Solve(FlowShop({1}, std::vector(3, TFlowJob{0, 9999, 1, {1}}))), 0);
    EXPECT_EQ(m_output, kQuestion + std::string("You Get the Best Solution from 1 Run(s) \n"
                                                "\n First Run: \n \n"
                                                "Initial Value = 0\n"
                                                "0 tardiness. Optimal!\n"
                                                "\nBest Solution Value in 1 Run(s) = 0\n"
                                                "\n Total Running Time = 2 sec. \n"));
}

TEST_F(VqlsProgram, WritesEveryMachineEvenForOneJob)
{
    EXPECT_EQ(Solve(FlowShop({2, 1}, {{0, 3, 2, {5, 4}}})), 12);
    EXPECT_THAT(m_output,
                HasSubstr("\nOnly one job!! Stop Programm!!!\n* \n\nTotal Weighted Tardiness =    12\n"));
    EXPECT_EQ(m_folder.Read("_user.seq"), "Schedule:        VQ-LS / sum(wT)\n"
                                          "   Machine:        Wkc000.000\n"
                                          "      Oper:        Job000\n"
                                          "   Machine:        Wkc000.001\n"
                                          "   Machine:        Wkc001.000\n"
                                          "      Oper:        Job000\n");
}

TEST_F(VqlsProgram, EndsOnDegenerateShopsAndLargeValues)
{
    EXPECT_EQ(Solve(FlowShop({2}, {{0, 1, 1, {5}}, {0, 1, 1, {3}}})), 6);
    EXPECT_EQ(Solve(FlowShop({1}, {{0, 0, 0, {5}}, {0, 0, 0, {3}}})), 0);
    EXPECT_EQ(Solve(FlowShop({1}, {{0, 0, 1000, {100}}, {0, 0, 1000, {200}}})), 400000);
    EXPECT_EQ(Solve(FlowShop({1}, std::vector(8, TFlowJob{0, 0, 9999, {9999}}))), 3599280036);
    // The best schedule, worked out by hand; the stage solver finds it only if its delay search keeps sets
    // whose delays weigh more than 99999.
    EXPECT_EQ(Solve(FlowShop({2}, {{1, 25, 9568, {37}}, {1, 35, 8742, {40}}, {10, 14, 9462, {22}}})), 612088);
}

TEST_F(VqlsProgram, DeliversTheBestOfItsRunsOnTightShops)
{
    for (unsigned seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        TShop shop =
            RandomShop({.environment = seed == 0 ? EEnvironment::FlowShop : EEnvironment::FlexibleFlowShop,
                        .seed = seed,
                        .jobs = 3 + static_cast<int>(seed),
                        .workcenters = 2,
                        .releases = true});
        for (TShopJob& job : shop.jobs)
            job.due /= 2;

        const std::int64_t ofFirstRun = Solve(shop, "1", seed);
        EXPECT_LE(Solve(shop, "2", seed), ofFirstRun);
    }
}

// Runs on which the rules of the heuristic decide the result: the console's limit of five runs, which of
// equal runs is kept, the bottleneck among equal stages, the order and the number of the stage
// re-solutions and which of them are kept, the end of the rounds at no tardiness, the local search's
// moves, walks and acceptance, and in the stage solver the list schedule, both searches, their ties and
// acceptance, and the sequences and value that it hands back. The values are those of today's runs; an
// independent scoring of each schedule agrees with them.
TEST_F(VqlsProgram, KeepsTheResultsOfItsRuns)
{
    using TShopOptions = TRandomShopOptions;
    using enum EDueDates;
    using enum EWeights;
    constexpr auto kFlow = EEnvironment::FlowShop;
    constexpr auto kFlexible = EEnvironment::FlexibleFlowShop;
    struct TCase
    {
        TShopOptions shop;
        EDueDates dueDates;
        EWeights weights;
        int runs;
        std::int64_t value;
        const char* console; ///< as ConsoleValues gives it
        const char* orders;  ///< as MachineOrders gives it
    };
    const auto upToTwoMachinesWithReleases = [](unsigned seed, int jobs, int stages) {
        return TShopOptions{.environment = kFlexible,
                            .seed = seed,
                            .jobs = jobs,
                            .workcenters = stages,
                            .maxMachines = 2,
                            .releases = true};
    };
    const TCase cases[] = {
        // Five runs on stages of one and two machines; later runs as good as the second are not kept.
        {TShopOptions{.environment = kFlexible, .seed = 257, .jobs = 8, .workcenters = 3}, DrawnDue,
         EqualWeights, 5, 66,
         "68 *1 > 67 *19 = 67 | 73 *1 > 66 *19 = 66 | 73 *1 > 66 *19 = 66 | 73 *1 > 66 *19 = 66 | 66 *20 = "
         "66",
         "7 3 2 5 1 6 0 4 | 7 1 0 4 / 3 2 5 6 | 3 2 7 5 1 6 0 4"},
        // Slack due dates met by each run's first local search, after stage searches that reach no cost.
        {upToTwoMachinesWithReleases(112, 6, 2), SlackDue, DrawnWeights, 3, 0,
         "7 *1 = 0 | 22 *1 = 0 | 4 *1 = 0", "4 2 1 3 0 5 | 4 2 3 / 1 0 5"},
        // A flow shop with tight due dates, whose orders the local search's walks and repairs decide.
        {TShopOptions{.environment = kFlow, .seed = 178, .jobs = 6, .workcenters = 4}, TightDue, DrawnWeights,
         3, 608,
         "624 *1 > 612 *2 > 608 *17 = 608 | 624 *1 > 612 *3 > 608 *16 = 608 | 624 *1 > 612 *4 > 608 *15 = "
         "608",
         "5 2 0 4 1 3 | 5 2 0 4 1 3 | 5 2 0 4 1 3 | 5 0 2 4 1 3"},
        // A tie for the bottleneck, and an improvement pass after a local search that lowers the value.
        {TShopOptions{.environment = kFlexible, .seed = 137, .jobs = 8, .workcenters = 4}, DrawnDue,
         DrawnWeights, 1, 63, "76 *1 > 74 *19 = 63",
         "6 4 / 1 0 7 / 2 5 3 | 1 5 3 / 6 2 0 4 7 | 6 5 7 / 0 4 / 1 2 3 | 6 2 5 3 / 1 0 4 7"},
        // One stage of two machines, equal weights, tight due dates; the second of five runs starts worse.
        {TShopOptions{.environment = kFlexible, .seed = 83, .jobs = 4, .workcenters = 1, .releases = true},
         TightDue, EqualWeights, 5, 40,
         "40 *20 = 40 | 51 *1 > 50 *19 = 40 | 42 *20 = 40 | 40 *20 = 40 | 40 *20 = 40", "0 3 1 / 2"},
        // The cost search's closing swaps, on the machines that took no job, decide an order.
        {upToTwoMachinesWithReleases(1079, 10, 4), DrawnDue, DrawnWeights, 2, 193,
         "291 *1 > 231 *19 = 206 | 253 *1 > 193 *19 = 193",
         "6 2 7 4 9 / 1 5 3 0 8 | 6 5 7 8 0 2 / 1 3 4 9 | 6 1 5 7 3 8 4 9 0 2 | 6 5 7 8 9 0 / 1 3 4 2"},
        // A small flow shop with slack due dates that the first local search brings to no tardiness.
        {TShopOptions{.environment = kFlow, .seed = 180, .jobs = 3, .workcenters = 3, .releases = true},
         SlackDue, DrawnWeights, 2, 0, "14 *1 = 0 | 14 *1 = 0", "0 1 2 | 0 1 2 | 0 1 2"},
    };
    for (const TCase& expected : cases) {
        SCOPED_TRACE(testing::Message()
                     << (expected.shop.environment == kFlow ? "flow shop " : "flexible flow shop ")
                     << expected.shop.jobs << " x " << expected.shop.workcenters << ", seed "
                     << expected.shop.seed << ", " << expected.runs << " runs");
        const TShop shop = DrawnShop(expected.shop, expected.dueDates, expected.weights);
        EXPECT_EQ(Solve(shop, std::to_string(expected.runs).c_str()), expected.value);
        EXPECT_EQ(ConsoleValues(), expected.console);
        EXPECT_EQ(MachineOrders(), expected.orders);
    }
}

TEST_F(VqlsProgram, RefusesABadAnswer)
{
    Prepare(TwoStageShop());
    for (const char* answer : {"0\n", "6\n", "x\n", ""})
        ExpectRefusal("\n 1 ~ 5 Runs ONLY\n", answer);
}

TEST_F(VqlsProgram, RefusesShopsThatItCannotSchedule)
{
    const std::pair<TShop, const char*> cases[] = {
        {RandomShop({.environment = EEnvironment::JobShop}), "Not a Flexible Flow Shop!\n"},
        {FlowShop({1, 1}, {{0, 5, 1, {3, 0}}}), "Zero processing times are not supported.\n"},
        {FlowShop({1}, std::vector(32, TFlowJob{0, 5, 1, {3}})), "more than 31 jobs"},
        {FlowShop(std::vector(31, 1), {{0, 5, 1, std::vector(31, 1)}}), "more than 30 stages"},
        {FlowShop({21}, {{0, 5, 1, {3}}}), "more than 20 machines"},
        {FlowShop({1}, {}), "no jobs"},
    };
    for (const auto& [shop, message] : cases) {
        Prepare(shop);
        ExpectRefusal(message);
    }
}

TEST_F(VqlsProgram, RefusesMalformedFiles)
{
    const std::string stage = "Workcenter: Wkc000 Setup: Machine: Wkc000.000 Release: 0 Status: A\r\n";
    const std::string head = "Job: Job000 Release: 0 Due: 5 Weight: 1\r\n";
    const std::string operation = "Oper: Wkc000;3;A\r\n";
    const struct
    {
        std::string machines;
        std::string jobs;
        std::string message;
    } cases[] = {
        {"Machine: M " + stage, head + operation, "before the first workcenter"},
        {stage + "Workcenter: Wkc001", head + operation + operation, "no machines"},
        {stage, head + head + operation, "one operation for each stage"},
        {stage, head + operation + operation, "one operation for each stage"},
        {stage, head + "Oper: Wkc000", "a processing time is missing"},
        {stage, "Job: Job000 Release: 0 Due:", "a due date is missing"},
        {stage, head + "Oper: " + std::string(300, 'x'), "too long"},
        {stage, "Job: J Release: 0 Due: 0 Weight: 2000000000 Oper: W;2000000000;A", "too large"},
    };

    ExpectRefusal("_user.mch file open error");
    for (const auto& [machines, jobs, message] : cases) {
        m_folder.Write("_user.mch", machines);
        m_folder.Write("_user.job", "Shop: Flow\r\n" + jobs);
        ExpectRefusal(message);
    }
}

TEST_F(VqlsProgram, ReportsAResultThatItCannotWrite)
{
    Prepare(TwoStageShop());
    std::filesystem::create_directory(m_folder.PathOf("_user.seq"));
    EXPECT_EQ(Start("1\n"), 1);
    EXPECT_THAT(m_output, EndsWith("_user.seq file open error"));
}

} // namespace
