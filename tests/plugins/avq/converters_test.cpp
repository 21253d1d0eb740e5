#include "plugins/a2orvik/program.h"
#include "plugins/avq/program.h"
#include "plugins/orvik2a/program.h"
#include "tests/support/finished_within.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <tuple>

namespace {

using testing::HasSubstr;
using TBadFile = std::pair<std::string, const char*>;

std::string Repeated(const std::string& text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

int Finished(const std::function<int()>& run)
{
    return Testing::FinishedWithin(4, run);
}

/// While it lives, no file of the test program may grow beyond the given size, as on a disk that is full.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

class ChainFiles : public testing::Test
{
protected:
    int ToNumbers()
    {
        return Finished([&] { return Orvik2A::Run({"shop"}, m_folder.Path(), m_console); });
    }
    int ToNames()
    {
        return Finished([&] { return A2Orvik::Run({"shop"}, m_folder.Path(), m_console); });
    }
    int RunAvq()
    {
        return Finished([&] { return Avq::Run(m_folder.Path(), m_console); });
    }

    void ExpectFailure(int exitCode, const char* message)
    {
        EXPECT_EQ(exitCode, 1) << message;
        EXPECT_THAT(m_console.str(), HasSubstr(message));
        m_console.str({});
    }

    void WriteMappings() const
    {
        m_folder.Write("data.m", "Label \t Code\nSaw 2\nDrill 1\n");
        m_folder.Write("data.j", "Label \t Code\r\nChair 7\r\nDesk 3\r\n");
    }

    Testing::TScratchFolder m_folder;
    std::ostringstream m_console;
};

TEST_F(ChainFiles, MachinesAreCodedInByteOrder)
{
    m_folder.Write("shop.job",
                   "Shop: Job\r\n"
                   "Job: Chair\r\n Comment: oak, oiled\r\n RGB: 1;2;3\r\n Due: 30\r\n Weight: 2\r\n"
                   " Oper: saw;4;A\r\n Oper: Wkc010;0;B\r\n\r\n"
                   "Job: Desk\r\n Release: 5\r\n Oper: Saw;7;A\r\n Oper: saw;1");
    ASSERT_EQ(ToNumbers(), 0);
    EXPECT_EQ(m_folder.Read("data.in"), "2   9999 9999 9999 9999 9999 9999 9999 9999\n3\n2\n2\n"
                                        "3\t4\t0\t30\n2\t0\t0\t30\n1\t7\t5\t0\n3\t1\t5\t0\n");
    EXPECT_EQ(m_folder.Read("data.j"), "Label \t Code\nChair         1\nDesk         2\n");
    EXPECT_EQ(m_folder.Read("data.m"), "Label \t Code\nSaw         1\nWkc010         2\nsaw         3\n");
}

TEST_F(ChainFiles, NumbersMayCarryOnePlusSign)
{
    m_folder.Write("shop.job", "Shop: Job\nJob: A Release: +5 Due: +30 Oper: M;+4;A\n");
    ASSERT_EQ(ToNumbers(), 0);
    EXPECT_EQ(m_folder.Read("data.in"), "1   9999 9999 9999 9999 9999 9999 9999 9999\n1\n1\n1\t4\t5\t30\n");

    m_folder.Write("data.in", "+1 " + Repeated(" 9999", 8) + " +1 +1  +1 +4 +5 +30");
    ASSERT_EQ(RunAvq(), 0) << m_console.str();
    EXPECT_EQ(m_folder.Read("data.out"), "1 1\n1\n");
    m_console.str({});

    for (const char* release : {"+-5", "++5", "+"}) {
        m_folder.Write("shop.job", std::string("Shop: Job\nJob: A Release: ") + release + " Oper: M;4;A\n");
        ExpectFailure(ToNumbers(), "release date expected");
    }
}

TEST_F(ChainFiles, Orvik2ARefusesBadInput)
{
    ExpectFailure(Orvik2A::Run({}, m_folder.Path(), m_console), "Wrong number of parameters!\n");
    ExpectFailure(Orvik2A::Run({std::string(48, 'x')}, m_folder.Path(), m_console), "the limit is 47");
    ExpectFailure(ToNumbers(), "Job file not found!\n");

    std::string manyMachines;
    for (int machine = 0; machine <= 50; ++machine)
        manyMachines += "Job: A Oper: M" + std::to_string(machine) + ";1\n";
    const TBadFile cases[] = {
        {"", "no jobs"},
        {"Job: A Due: 4", "job A has no operations"},
        {"Job: A Job: B Oper: M;1;A", "job A has no operations"},
        {"Job: A Oper:", "needs a workcenter and a time"},
        {"Job: A Oper: M", "needs a workcenter and a time"},
        {"Job: A Oper: M;;A", "needs a workcenter and a time"},
        {"Job: A Oper: M;-1;A", "needs a workcenter and a time"},
        {"Job: A Due: 99999999999 Oper: M;1;A", "due date expected"},
        {"Job: TenLetters Oper: M;1;A", "the limit is 9"},
        {"Job: A Oper: TenLetters;1;A", "the limit is 9"},
        {"Job: A " + std::string(1025, 'x'), "more than 1024 characters"},
        {Repeated("Job: A Oper: M;1\n", 101), "Too many jobs: the limit is 100"},
        {"Job: A" + Repeated(" Oper: M;1", 51), "Too many operations in job A: the limit is 50"},
        {manyMachines, "Too many machines: the limit is 50"},
    };
    for (const auto& [jobs, message] : cases) {
        m_folder.Write("shop.job", "Shop: Job\n" + jobs);
        ExpectFailure(ToNumbers(), message);
        EXPECT_FALSE(m_folder.Has("data.in"));
    }

    for (const std::string name : {"data.in", "data.j", "data.m"}) {
        const Testing::TScratchFolder folder;
        folder.Write("shop.job", "Shop: Job\nJob: A Oper: M;1");
        folder.Write(name + "/in the way", "");
        ExpectFailure(Finished([&] { return Orvik2A::Run({"shop"}, folder.Path(), m_console); }),
                      ("Cannot write " + name).c_str());
    }
}

TEST_F(ChainFiles, AvqRefusesBadInputAndEmptiesItsOutput)
{
    ExpectFailure(RunAvq(), "DATA.IN not found");

    const std::string unused = Repeated(" 9999", 8);
    const TBadFile cases[] = {
        {"", "job count expected"},
        {"1" + unused + " 2 1  3 5 0 0", "machine code 3 is out of range"},
        {"1" + unused + " 2 2  1 5 0 0  2 5", "release date expected"},
        {"1" + unused + " 2 20", "Too many operations in a job: the limit is 19"},
        {"3" + unused + " 1 19 19 17" + Repeated(" 1 5 0 0", 55),
         "Too many operations on a machine: the limit is 54"},
        {"1" + unused + " 1 1  1 2147483647 0 0", "Too many time units"},
    };
    for (const auto& [instance, message] : cases) {
        m_folder.Write("data.in", instance);
        m_folder.Write("data.out", "1 1\n1\n");
        ExpectFailure(RunAvq(), message);
        EXPECT_EQ(m_folder.Read("data.out"), "");
    }

    // A schedule that cannot be written is reported, also where emptying the file beforehand succeeded.
    m_folder.Write("data.in", "1" + unused + " 1 1  1 4 0 9");
    {
        const TFileSizeLimit limit(3);
        ExpectFailure(RunAvq(), "Cannot write data.out");
    }
    EXPECT_EQ(m_folder.Read("data.out"), "");
}

TEST_F(ChainFiles, AvqListsAMachineWithoutOperations)
{
    m_folder.Write("data.in", "2" + Repeated(" 9999", 8) + " 2 1 1  2 5 0 9  2 3 0 4");
    ASSERT_EQ(RunAvq(), 0);
    EXPECT_EQ(m_folder.Read("data.out"), "1 0\n2 2\n2\n1\n");
}

TEST_F(ChainFiles, LabelsAreFoundByTheirLines)
{
    WriteMappings();
    m_folder.Write("data.out", "1 2\n2\n1\n2 0\n");
    ASSERT_EQ(ToNames(), 0);
    EXPECT_EQ(m_folder.Read("shop.seq"),
              "Schedule: TARN\nMachine: \tSaw\n\tOper:\t\tDesk\n\tOper:\t\tChair\nMachine: \tDrill\n");
}

TEST_F(ChainFiles, A2OrvikWritesNothingFromBadInput)
{
    ExpectFailure(ToNames(), "DATA.M not found!\a\a\a\n");
    m_folder.Write("data.m", "Label \t Code\nSaw 1\n");
    ExpectFailure(ToNames(), "DATA.J not found!\a\a\a\n");
    WriteMappings();
    ExpectFailure(ToNames(), "DATA.OUT not found!");

    const TBadFile cases[] = {
        {"", "machine code expected"},
        {"1 2\n2\n", "job code expected"},
        {"1 2\n2\n1\n", "machine code expected"},
        {"3 0\n", "machine code 3 is out of range"},
        {"1 1\n0\n2 0\n", "job code 0 is out of range"},
        {"1 0\n1 0\n", "listed twice"},
        {"1 0\n2 0\n1\n", "there is more after the last machine"},
    };
    for (const auto& [schedule, message] : cases) {
        m_folder.Write("data.out", schedule);
        ExpectFailure(ToNames(), message);
    }
    EXPECT_FALSE(m_folder.Has("shop.seq"));

    m_folder.Write("data.out", "1 0\n2 0\n");
    const std::tuple<const char*, std::string, const char*> mappings[] = {
        {"data.m", "Saw 1\nTenLetters 2\n", "the limit is 9"},
        {"data.m", Repeated("Saw 1\n", 51), "Too many machines: the limit is 50"},
        {"data.j", Repeated("Desk 1\n", 101), "Too many jobs: the limit is 100"},
    };
    for (const auto& [name, labels, message] : mappings) {
        WriteMappings();
        m_folder.Write(name, "Label \t Code\n" + labels);
        ExpectFailure(ToNames(), message);
    }
    EXPECT_FALSE(m_folder.Has("shop.seq"));

    WriteMappings();
    ExpectFailure(A2Orvik::Run({}, m_folder.Path(), m_console), "Wrong number of parameters!\n");
    ExpectFailure(A2Orvik::Run({std::string(48, 'x')}, m_folder.Path(), m_console), "the limit is 47");
    m_folder.Write("shop.seq/in the way", "");
    ExpectFailure(ToNames(), "Cannot write shop.seq");
}

} // namespace
