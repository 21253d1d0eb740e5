#include "corvu/foundation/app/console.h"
#include "corvu/foundation/app/processes.h"
#include "corvu/foundation/io/folders.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/threads/thread.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace Corvu;

namespace {

TEST(ConsoleDeathTest, TheLastResortPrintsTheMessageAndExitsWithOne)
{
    const auto programWithoutTerminal = [] {
        setsid();
        unsetenv("DISPLAY");
        InitConsoleApp();
        HandleConsoleExc(CExcMessage("file not found"));
    };
    EXPECT_EXIT(programWithoutTerminal(), testing::ExitedWithCode(1), "^File not found\r\n\r\n");
}

TEST(Processes, TheListHoldsThisProgramAndStopsOnRequest)
{
    CString ownProgram;
    EXPECT_TRUE(EnumerateProcesses([&](int id, const char* program) {
        if (id == getpid())
            ownProgram = program;
        return true;
    }));
    EXPECT_EQ(ownProgram, CorvuIO::GetExeFullPath());

    int calls = 0;
    EnumerateProcesses([&](int, const char*) { return ++calls == 0; });
    EXPECT_EQ(calls, 1);
}

TEST(Processes, StartWithoutAShell)
{
    const Testing::TScratchFolder folder;
    EXPECT_EQ(AfxStartProcess("./no-such-program"), 0);
    ASSERT_NE(AfxStartProcess("touch \"two words;$HOME\"", folder.Path().c_str()), 0);

    for (int attempt = 0; attempt < 6000 && std::filesystem::is_empty(folder.Path()); ++attempt)
        CorvuThread::CThread::SmartSleep(10);
    EXPECT_TRUE(folder.Has("two words;$HOME"));
}

} // namespace
