#include "plugins/vq/exchange.h"
#include "plugins/vq/problem_reader.h"
#include "plugins/vq/run.h"
#include "plugins/vq/strategy.h"
#include "tests/plugins/vq/shop_fixture.h"
#include "tests/support/disk_log.h"

#include <gmock/gmock.h>

#include <cerrno>

using namespace Vq;
using namespace VqTest;
using testing::EndsWith;
using testing::StartsWith;

namespace {

class Exchange : public testing::Test
{
protected:
    Exchange()
    {
        WriteShop(folder, Shop({{{{4, 'B'}, {}}, {{'A', 'B', 5}, {'B', 'A', 3}}}, Parallel(3)},
                               {Job({{0, 2}}), Job({{0, 1}, {1, 7, 'B'}}, 3, 20, 4)}));
        hasSetups = exchange.ConvertMachines(machineText);
        exchange.ConvertJobs(jobText);
    }

    int RunSolver() const { return Vq::Run(*FindStrategy(1), folder.Path()); }

    Testing::TScratchFolder folder;
    TExchange exchange{folder.Path()};
    std::string machineText;
    std::string jobText;
    bool hasSetups = false;
};

TEST_F(Exchange, WritesTheProblemText)
{
    EXPECT_TRUE(hasSetups);
    EXPECT_THAT(machineText, StartsWith("Workcenter: 00001 ()\n  task:  \nMachines\n#00001 -- \n"
                                        "  batch size   : 1\n  speed        : 1\n  task         : \n"
                                        "  init status  : B\n  avail. time  : 4\n  user         : \n"
                                        "  setup default: 0\n        (A,B)  : 5\n        (B,A)  : 3\n"
                                        ";\n#00002 -- \n"));
    EXPECT_THAT(jobText, EndsWith("#00003 -- \n  process time   : 7\n  release time   : -\n"
                                  "  prior operation: 2\n  process machine: 3, 4, 5\n  machine status : B\n"
                                  "  user           : 0,0,9208370,1\n\n"));
}

TEST_F(Exchange, TheReadersRecoverEveryValue)
{
    TWorkcenterList workcenters;
    ReadWorkcenterList(machineText, workcenters);
    EXPECT_EQ(workcenters.FindMachine(5)->workcenter->number, 2);
    EXPECT_EQ(workcenters.FindMachine(1)->availability, 4);
    EXPECT_EQ(workcenters.FindMachine(1)->initialStatus, 'B');
    TSetup& setups = workcenters.FindMachine(2)->setups;
    EXPECT_EQ(setups.Time('A', 'B'), 5);
    EXPECT_EQ(setups.Time('B', 'A'), 3);
    EXPECT_EQ(setups.Time('C', 'A'), 0);
    setups.Set('A', 'B', 1);
    EXPECT_EQ(setups.Time('A', 'B'), 1);

    TJobList jobs;
    EXPECT_THAT(ReadJobList(jobText, jobs).back().machines, testing::ElementsAre(3, 4, 5));
    const TOp& last = *jobs.FindOperation(3);
    EXPECT_EQ(std::tuple(last.processingTime, last.status, last.releaseDate, last.dueDate, last.weight),
              std::tuple(7, 'B', 3, 20, 4));
    EXPECT_EQ(last.predecessors.At(1), jobs.FindOperation(2));
    EXPECT_TRUE(jobs.FindOperation(2)->predecessors.IsEmpty());
}

TEST_F(Exchange, AJobThatIsCutShortKeepsItsCompleteOperations)
{
    TJobList jobs;
    ReadJobList(jobText.substr(0, jobText.size() - 40), jobs);
    EXPECT_EQ(jobs.FindOperation(3), nullptr);
    EXPECT_TRUE(jobs.FindOperation(2)->successors.IsEmpty());
}

TEST_F(Exchange, TranslatesTheResultBackIntoIndexes)
{
    exchange.WriteSequenceFile("Machine 00004: 3\nMachine 00001: 2, 1\n", "Cmax");
    EXPECT_EQ(folder.Read("_user.seq"), "Schedule:           General VQ Routine / Cmax\r\n"
                                        "  Machine:            1.1\r\n"
                                        "    Oper:               1\r\n"
                                        "  Machine:            0.0\r\n"
                                        "    Oper:               1\r\n"
                                        "    Oper:               0\r\n");
}

TEST_F(Exchange, ABadOperationFailsTheRun)
{
    for (const std::string value : {"Wkc002;1;A", "Wkc-01;1;A", "Wkc000;1;", "Wkc000;-1;A", "Saw;1;A", ""}) {
        folder.Write("_user.job", "Shop: Job\nJob: J\nRelease: 0\nDue: 0\nWeight: 1\nOper: " + value + "\n");
        EXPECT_EQ(RunSolver(), kExitFailure) << value;
        EXPECT_FALSE(folder.Has("_user.seq")) << value;
    }
}

TEST_F(Exchange, AnUnwritableSequenceFileFailsTheRun)
{
    {
        Testing::TDiskLog disk(folder.Path());
        disk.RefuseFileFlush(EIO);
        EXPECT_EQ(RunSolver(), kExitFailure);
    }
    EXPECT_FALSE(folder.Has("_user.seq"));

    folder.Write("_user.seq/obstacle", "");
    EXPECT_EQ(RunSolver(), kExitFailure);
}

TEST_F(Exchange, AShopWithoutWorkGivesAnEmptySchedule)
{
    folder.Write("_user.job", "Shop: Job\nJob: J\nRelease: 0\nDue: 0\nWeight: 1\n");
    EXPECT_EQ(RunSolver(), kExitSuccess);
    EXPECT_EQ(folder.Read("_user.seq"), "Schedule:           General VQ Routine / Cmax\r\n");
}

TEST_F(Exchange, TheLastMachineWithinTheLimitIsUsable)
{
    WriteShop(folder, Shop({Parallel(kMaxMachines - 1), Parallel(1)}, {Job({{1, 2}})}));
    EXPECT_EQ(RunSolver(), kExitSuccess);
    EXPECT_THAT(folder.Read("_user.seq"), testing::HasSubstr(" 1.0\r\n"));
}

} // namespace
