#include "platform/process.h"

#include "tests/support/ordinary_user.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::unique_ptr<CProcess> StartOnTerminal(const std::string& script)
{
    TProcessSetup setup;
    setup.arguments = {"/bin/sh", "-c", script};
    setup.terminal = true;
    return CProcess::Start(setup);
}

template <class TCondition>
bool Eventually(TCondition condition)
{
    for (int attempt = 0; attempt < 12000; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::string ReadToEnd(CProcess& process)
{
    std::string output;
    EXPECT_TRUE(Eventually([&] {
        output += process.ReadTerminal();
        return process.IsTerminalDrained();
    }));
    return output;
}

std::string ReadUntil(CProcess& process, const char* ending)
{
    std::string output;
    EXPECT_TRUE(Eventually([&] { return (output += process.ReadTerminal()).ends_with(ending); })) << output;
    return output;
}

TEST(Process, GetsItsArgumentsFolderAndEnvironmentButNoOpenFiles)
{
    const Testing::TScratchFolder folder;
    const int inheritable = open("/dev/null", O_RDONLY);
    TProcessSetup setup;
    setup.arguments = {"/bin/sh", "-c",
                       R"(test -e /proc/$$/fd/$1 && exit 9; echo "$0|$GREETING" > out; exit 3)", "a $(b)",
                       std::to_string(inheritable)};
    setup.folder = folder.Path();
    setup.environment = {{"GREETING", "hello"}};

    const auto process = CProcess::Start(setup);
    close(inheritable);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->Wait(), 3);
    EXPECT_EQ(folder.Read("out"), "a $(b)|hello\n");
    EXPECT_EQ(std::getenv("GREETING"), nullptr);

    process->Kill();
    EXPECT_EQ(process->GetExitCode(), 3);
}

TEST(Process, DoesNotStartWhatCannotBeRun)
{
    const Testing::TScratchFolder folder;
    TProcessSetup setup;
    for (const std::string& program :
         {folder.PathOf("missing"), folder.Write("text", "#!/bin/sh\n"), std::string()}) {
        setup.arguments = {program};
        EXPECT_FALSE(CProcess::Start(setup)) << program;
    }
    setup.arguments = {"/bin/sh"};
    setup.folder = folder.PathOf("missing");
    EXPECT_FALSE(CProcess::Start(setup));
}

TEST(Process, ConversesOverItsTerminalWithoutEcho)
{
    const auto process =
        StartOnTerminal(R"(test -t 0 && printf 'Limit? '; read x; echo "got $x"; kill -TERM $$)");
    ASSERT_TRUE(process);
    EXPECT_EQ(ReadUntil(*process, "? "), "Limit? ");
    EXPECT_TRUE(Eventually([&] { return process->GetInputWait() != EInputWait::No; }));
    EXPECT_TRUE(process->IsRunning());

    ASSERT_TRUE(process->WriteTerminal("5\r"));
    EXPECT_EQ(process->Wait(), 128 + 15);
    EXPECT_EQ(ReadToEnd(*process), "got 5\r\n");
}

std::unique_ptr<CProcess> StartWaiter(const std::string& way)
{
    auto process = StartOnTerminal("exec '" TERMINAL_WAITER "' " + way);
    ReadUntil(*process, "?");
    return process;
}

TEST(Process, SeesEachWayOfWaitingForItsTerminal)
{
    for (const char* way : {"read", "select", "poll", "epoll"}) {
        SCOPED_TRACE(way);
        const auto process = StartWaiter(way);
        ASSERT_TRUE(Eventually([&] { return process->GetInputWait() != EInputWait::No; }));
        if (process->GetInputWait() == EInputWait::Perhaps)
            GTEST_SKIP() << "this system does not tell on what a process sleeps";
        ASSERT_TRUE(process->WriteTerminal("\r"));
        EXPECT_EQ(process->Wait(), 0);
    }
}

TEST(Process, GuessesAboutASleeperThatCannotBeInspected)
{
    const auto process = StartWaiter("secretly");
    const Testing::TOrdinaryUser user;
    EXPECT_TRUE(Eventually([&] { return process->GetInputWait() == EInputWait::Perhaps; }));
}

// The child ignores the terminal's hang-up, and "timeout" moves it to another group.
constexpr char kStubbornScript[] =
    R"(trap '' HUP TERM; timeout 600 sh -c 'trap "" HUP TERM; echo $$; exec sleep 600' & wait)";

bool HasEnded(int id)
{
    std::string status;
    std::getline(std::ifstream("/proc/" + std::to_string(id) + "/stat"), status);
    return status.empty() || status.find(") Z") != std::string::npos;
}

TEST(Process, KillEndsAllThatItStarted)
{
    const auto process = StartOnTerminal(kStubbornScript);
    ASSERT_TRUE(process);
    const int child = std::stoi(ReadUntil(*process, "\n"));
    EXPECT_NE(process->GetInputWait(), EInputWait::Yes);

    process->Kill();
    EXPECT_EQ(process->GetExitCode(), 128 + 9);
    EXPECT_TRUE(Eventually([&] { return HasEnded(child); }));
}

TEST(Process, DoesNotOutliveACallerThatIsKilled)
{
    const Testing::TScratchFolder folder;
    const pid_t caller = fork();
    if (caller == 0) {
        const auto process = StartOnTerminal(kStubbornScript);
        folder.Write("child", ReadUntil(*process, "\n"));
        raise(SIGKILL);
    }
    ASSERT_EQ(waitpid(caller, nullptr, 0), caller);
    const int child = std::stoi(folder.Read("child"));
    EXPECT_TRUE(Eventually([&] { return HasEnded(child); }));
}

} // namespace
