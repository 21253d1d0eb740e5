#include "tests/mirel/model/model_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/workbench/test_shop.h"

namespace {

using SequenceFile = TModelTest;

const std::string kFirstCome =
    "|Machine W1|Oper J1|Oper J2|Oper J3|Machine W2;ignored|Oper J3|Oper J1|Oper J2";

TEST_F(SequenceFile, FaultySchedulesAreReportedAndSkipped)
{
    LoadSmallShop();
    Load(SerializeSequenceFile,
         "Schedule X|Machine W1|Oper J3|Oper J1|Oper J2|Machine W2|Oper J1|Oper J3|Oper J2|"
         "Schedule Y|Machine W1|Oper J1|Schedule Held" +
             kFirstCome + ";20|Schedule WithoutMachines");

    EXPECT_EQ(m_session.TakeMessages(), "Detected cycle at operation (W2,J1) in schedule 'X'.\n"
                                        "Operation (W2,J1) not covered in schedule 'Y'.");
    ASSERT_EQ(NamesOf(Schedules()), "Held");
    EXPECT_EQ(Schedules()[0]->m_values[kMakespan], 22);
}

TEST_F(SequenceFile, NamesRunningTimesAndHolds)
{
    LoadSmallShop();
    SetDefaultRunningTime(7);
    Load(SerializeSequenceFile,
         "Schedule ATCS|Time 0" + kFirstCome + ";-5|SCHEDULE atcs" + kFirstCome + ";x");

    ASSERT_EQ(NamesOf(Schedules()), "ATCS,atct");
    EXPECT_EQ(Schedules()[0]->m_values[kRunningTime], 1);
    EXPECT_EQ(Schedules()[1]->m_values[kRunningTime], 7);
    for (const TSchedule* schedule : Schedules())
        EXPECT_TRUE(schedule->m_delays.empty());
}

TEST_F(SequenceFile, ABadLineEndsTheReading)
{
    LoadSmallShop();
    EXPECT_EQ(ErrorOf([] { Load(SerializeSequenceFile, "Machine W1"); }), "Invalid keyword in file.");

    const std::pair<const char*, const char*> cases[] = {
        {"Due 3", "Invalid keyword in file."},
        {"Oper J1", "Bad or duplicate operation in schedule ''."},
        {"Machine W3", "Workcenter 'W3' does not exist."},
        {"Machine W1|Oper J4", "Job 'J4' does not exist."},
        {"Machine W1|Oper J1|Oper j1", "Bad or duplicate operation in machine 'W1'."},
        {"Time -1|Machine W1", "Enter a non-negative integer."},
    };
    for (const auto& [lines, message] : cases) {
        Schedules().DestroyAll();
        const std::string text = "Schedule Good" + kFirstCome + "|Schedule Bad|" + lines;
        EXPECT_EQ(ErrorOf([&] { Load(SerializeSequenceFile, text); }), message);
        EXPECT_EQ(NamesOf(Schedules()), "Good") << lines;
    }

    Load(SerializeJobFile, "Job K|Oper W2;1");
    EXPECT_EQ(ErrorOf([] { Load(SerializeSequenceFile, "Schedule S|Machine W1|Oper K"); }),
              "Job 'K' does not pass workcenter 'W1' on its route.");
}

TEST_F(SequenceFile, MachinesOfAFlexiblePark)
{
    Load(SerializeMachineFile, "Workcenter A|Workcenter B|Machine X|Machine Y|Machine Z");
    const TMachine* third = Workcenters()[1]->m_machines[2];
    EXPECT_EQ(ResolveMachineRef("b;z"), third);
    EXPECT_EQ(ErrorOf([] { ResolveMachineRef("B"); }), "A machine ID must be nonempty.");
    EXPECT_EQ(ErrorOf([] { ResolveMachineRef("A;Z"); }), "Machine 'Z' does not exist.");

    const TSimplifiedNamesScope simplified(kMakespan);
    EXPECT_EQ(ResolveMachineRef("1.2"), third);
    EXPECT_EQ(ResolveMachineRef("Wkc001.002"), third);
    EXPECT_EQ(ErrorOf([] { ResolveMachineRef("1.3"); }), "Machine '3' does not exist.");
}

TEST(SolverExchange, AResultWithGenericNamesOrBareNumbersIsScored)
{
    const Testing::TScratchFolder folder;
    const Testing::TShop shop{.jobs = {{0, 4, 3, {{0, 3}, {1, 2}}}, {0, 9, 1, {{1, 4}, {0, 1}}}}};
    EXPECT_FALSE(Testing::ReadResult(shop, folder.Path()).IsValid());

    folder.Write("_user.seq",
                 "Schedule S\nMachine 0\nOper 0\nOper Job001\nMachine Wkc001.000\nOper 1\nOper Job000");
    const Testing::TSolverResult result = Testing::ReadResult(shop, folder.Path());
    ASSERT_TRUE(result.IsValid()) << result.errors;
    EXPECT_EQ(result.Value(kMakespan), 6);
    EXPECT_EQ(result.Value(kTotalWeightedTardiness), 6);
}

TEST(SolverExchange, TheRulesScheduleTheExchangeFilesOfEveryEnvironment)
{
    const Testing::TScratchFolder folder;
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        const Testing::TShop shop = Testing::RandomShop({.environment = Testing::EEnvironment(environment),
                                                         .releases = true,
                                                         .setups = true,
                                                         .partialRoutes = true});
        Testing::WriteExchangeFiles(shop, kTotalWeightedTardiness, folder.Path());
        {
            const Testing::TModelSession solver;
            LoadModelFile(folder.PathOf("_user.mch").c_str(), SerializeMachineFile);
            LoadModelFile(folder.PathOf("_user.job").c_str(), SerializeJobFile);
            EXPECT_EQ(GetEnvironment(), environment);
            for (const ERule rule : kAllRules)
                Schedules()[Schedules().Add(new TSchedule)]->Dispatch(rule);
            // A solver separates workcenter and machine by a point.
            CString result = Store(SerializeSequenceFile);
            result.Replace(";Wkc", ".Wkc");
            folder.Write("_user.seq", result.View());
        }
        const Testing::TSolverResult result = Testing::ReadResult(shop, folder.Path());
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(result.schedules.size(), std::size(kAllRules));
    }
}

} // namespace
