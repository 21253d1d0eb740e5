#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

#include <gmock/gmock.h>

namespace {

using namespace Testing;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

class VqtwtProgram : public testing::Test
{
protected:
    /// Runs the program as the workbench starts it. A run of these shops ends within seconds and a refusal at
    /// once, so a run that goes on past the limit never ends: `timeout` stops it, with the exit code 124.
    TProgramResult Start(int seconds = 60)
    {
        return RunProgram({"timeout", std::to_string(seconds), ProgramPath("VQTWT"), "7", "60"},
                          m_folder.Path());
    }

    /// Runs the program as the workbench does and returns the workbench's value of its schedule.
    std::int64_t Solve(const TShop& shop)
    {
        WriteExchangeFiles(shop, kObjectiveWeightedTardiness, m_folder.Path());
        const TProgramResult run = Start();
        m_output = run.output;
        EXPECT_EQ(run.exitCode, 0) << m_output;

        const TSolverResult result = ReadResult(shop, m_folder.Path());
        EXPECT_TRUE(result.IsValid()) << result.errors;
        const std::int64_t value = result.Value(kObjectiveWeightedTardiness);
        EXPECT_THAT(m_output, HasSubstr("\nTWT=" + std::to_string(value) + (value == 0 ? "* \n" : " \n")));
        return value;
    }

    void ExpectRefusal(const std::string& message)
    {
        const TProgramResult run = Start(10);
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_THAT(run.output, HasSubstr(message));
        EXPECT_FALSE(std::filesystem::is_regular_file(m_folder.PathOf("_user.seq"))) << message;
    }

    TScratchFolder m_folder;
    std::string m_output;
};

TEST_F(VqtwtProgram, SolvesAJobShopAndRemovesOnlyItsOwnFiles)
{
    for (const char* name : {"output", "vent0", "vent1"})
        m_folder.Write(name, "somebody else's");
    EXPECT_EQ(Solve(SmallJobShop()), 12);
    EXPECT_THAT(m_output, StartsWith("|2,3,3|* "));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names,
                UnorderedElementsAre("_user.job", "_user.mch", "_user.seq", "output", "vent0", "vent1"));
    for (const char* name : {"output", "vent0", "vent1"})
        EXPECT_EQ(m_folder.Read(name), "somebody else's") << name;
}

TEST_F(VqtwtProgram, GivesAnUnvisitedWorkcenterAnEmptyBlock)
{
    TShop shop = SmallJobShop();
    shop.workcenters.resize(4);
    EXPECT_EQ(Solve(shop), 12);
    EXPECT_THAT(m_folder.Read("_user.seq"), EndsWith("Machine:\t3.0\n"));
}

TEST_F(VqtwtProgram, FollowsItsRuleAloneOnOneMachine)
{
    // An order of value 21 exists, but one machine means a beam of one.
    Solve({.environment = EEnvironment::SingleMachine,
           .jobs = {{0, 4, 1, {{0, 4}}}, {0, 6, 5, {{0, 3}}}, {0, 5, 3, {{0, 5}}}, {0, 9, 2, {{0, 2}}}}});
    EXPECT_THAT(m_output, StartsWith("|2,1,1|* \nTWT=25 \nTIME ( 0 )  "));
    EXPECT_EQ(m_folder.Read("_user.seq"), "Schedule\tShifting Bottleneck / sum(wT)\nMachine:\t0.0\n"
                                          "Oper:\t\t1\nOper:\t\t3\nOper:\t\t2\nOper:\t\t0\n");
}

TEST_F(VqtwtProgram, HandlesValuesFromZeroToBeyond32Bits)
{
    EXPECT_EQ(Solve({.jobs = {{0, 9, 1, {{0, 3}, {1, 4}}}}}), 0);
    EXPECT_EQ(Solve({.jobs = std::vector(8, TShopJob{0, 0, 9999, {{0, 9999}}})}), 3599280036);
    EXPECT_EQ(Solve({.jobs = std::vector(100, TShopJob{0, 0, 9999, {{0, 9999}, {1, 0}}})}), 504899005050);
}

TEST_F(VqtwtProgram, RepeatsItselfOnATenByTenShopWithZeroTimes)
{
    TShop shop = RandomShop({.jobs = 10, .workcenters = 10, .releases = true});
    for (TShopJob& job : shop.jobs) {
        job.due = job.due * 2 / 3;
        for (TShopOperation& operation : job.route)
            operation.time = operation.time % 4 == 0 ? 0 : operation.time;
    }

    EXPECT_LT(Solve(shop), BestRuleValue(shop, kObjectiveWeightedTardiness));
    const std::string first = m_folder.Read("_user.seq");
    Solve(shop);
    EXPECT_EQ(m_folder.Read("_user.seq"), first);
}

TEST_F(VqtwtProgram, DeliversWhatItPrintsOnShopsOfManySizes)
{
    for (const int jobs : {2, 5, 9, 12, 13, 15, 21}) {
        SCOPED_TRACE(jobs);
        Solve(RandomShop({.environment = jobs % 3 == 0 ? EEnvironment::FlowShop : EEnvironment::JobShop,
                          .seed = static_cast<unsigned>(jobs),
                          .jobs = jobs,
                          .releases = true,
                          .partialRoutes = true}));
    }
}

TEST_F(VqtwtProgram, RefusesBadOrOversizedInput)
{
    const std::string park = "Workcenter: Wkc000\r\n  Setup:\r\n";
    const std::string head = "Job: Job000\r\n  Release: 0\r\n  Due: 5\r\n  Weight: 1\r\n";
    const std::string operation = "  Oper: Wkc000;3;A\r\n";
    const struct
    {
        std::string machines;
        std::string jobs;
        std::string message;
    } cases[] = {
        {Repeated(park, 11), head + operation, "more than 10 workcenters"},
        {park, Repeated(head + operation, 101), "more than 100 jobs"},
        {park, head + Repeated(operation, 101), "more than 100 operations"},
        {park, "", "no jobs"},
        {park, head + head + operation, "no operations"},
        {park, head + operation + "Job: Job001", "incomplete"},
        {park, "Job: Job000 Release: 0 Due:", "a number is missing"},
        {park, head + "Oper: Wkc000", "lacks"},
        {park, head + "Oper: Wkc000;;A", "lacks"},
        {park, head + "Oper: Wkc001;3;A", "workcenter 1 does not exist"},
        {park, head + operation + operation, "twice"},
        {park, head + "Oper: " + std::string(264, 'x'), "longer than 263"},
        {park + std::string(16, 'x'), head + operation, "longer than 15"},
        {park, "Job: J Release: 0 Due: 0 Weight: 2000000000 Oper: Wkc000;2000000000;A", "too large"},
    };

    ExpectRefusal(" No se puede abrir el archivo \n");
    for (const auto& [machines, jobs, message] : cases) {
        m_folder.Write("_user.mch", "Ordinary:\r\n" + machines);
        m_folder.Write("_user.job", "Shop: Job\r\n" + jobs);
        ExpectRefusal(message);
    }
}

TEST_F(VqtwtProgram, CountsAnOperationAtTheVeryEndOfTheFile)
{
    m_folder.Write("_user.mch", "Workcenter: Wkc000 Workcenter: Wkc001");
    m_folder.Write("_user.job",
                   "Shop: Job Job: J Release: 5 Due: 10 Weight: 2 Oper: Wkc000;3;A Oper: Wkc001;4;A");
    EXPECT_THAT(Start().output, HasSubstr("TWT=4 "));
}

TEST_F(VqtwtProgram, ReportsAFileThatItCannotWrite)
{
    WriteExchangeFiles(SmallJobShop(), kObjectiveWeightedTardiness, m_folder.Path());
    for (const char* name : {"input.dec", "par_heu", "par_rest", "par_gen", "results", "stats", "gantt",
                             "gantt_final", "_user.seq"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(m_folder.PathOf(name));
        std::filesystem::create_directory(m_folder.PathOf(name));
        ExpectRefusal(" El archivo no se puede crear\n");
        std::filesystem::remove(m_folder.PathOf(name));
    }
}

} // namespace
