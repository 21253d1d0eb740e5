#include "platform/process.h"
#include "plugins/vqls/program.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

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
        const std::int64_t value = result.Value(kObjectiveWeightedTardiness);
        EXPECT_THAT(m_output, HasSubstr(" Run(s) = " + std::to_string(value) + "\n"));
        return value;
    }

    /// Runs the program in this process, on a known seed and a clock that moves on by 2.9 seconds.
    std::int64_t Solve(const TShop& shop, const char* answer = "1", std::uint32_t seed = 1)
    {
        Prepare(shop);
        std::istringstream in(answer);
        std::ostringstream out;
        const auto clock = [now = std::chrono::steady_clock::time_point()]() mutable {
            return now += std::chrono::milliseconds(2900);
        };
        EXPECT_EQ(Vqls::RunProgram({m_folder.Path(), in, out, out, seed, clock}), 0) << out.str();
        m_output = out.str();
        return DeliveredValue(shop);
    }

    int Start(const std::string& answer)
    {
        const TProgramResult run = RunProgram({ProgramPath("VQLS"), "7", "60"}, m_folder.Path(), answer);
        m_output = run.output;
        return run.exitCode;
    }

    void ExpectRefusal(const std::string& message, const std::string& answer = "1\n")
    {
        EXPECT_EQ(Start(answer), 1) << message;
        EXPECT_THAT(m_output, HasSubstr(message));
        EXPECT_FALSE(m_folder.Has("_user.seq")) << message;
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
