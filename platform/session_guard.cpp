#include "platform/session_guard.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The guard is the fork of a program with threads: what it runs must neither allocate nor lock.

namespace {

/// A process may start another while it is being looked for.
constexpr int kSweeps = 3;

[[noreturn]] void RunGuard(int session, int lifeline)
{
    // A signal for the caller's group, or for all programs of its name, must not take the guard along.
    setsid();
    prctl(PR_SET_NAME, "orvik-guard");
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);

    dup2(lifeline, STDIN_FILENO);
    closefrom(STDIN_FILENO + 1);
    char nothing = 0;
    while (read(STDIN_FILENO, &nothing, 1) < 0 && errno == EINTR) {
    }

    for (int sweep = 0; sweep < kSweeps; ++sweep)
        KillSession(session);
    _exit(0);
}

} // namespace

void KillSession(int session)
{
    kill(-session, SIGKILL);

    const int processes = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (processes < 0)
        return;
    dirent64 buffer[16];
    const char* const bytes = reinterpret_cast<const char*>(buffer);
    for (ssize_t size = 0; (size = getdents64(processes, buffer, sizeof buffer)) > 0;) {
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(bytes + offset);
            pid_t id = 0;
            std::from_chars(entry->d_name, entry->d_name + std::strlen(entry->d_name), id);
            if (id > 0 && getsid(id) == session)
                kill(id, SIGKILL);
            offset += entry->d_reclen;
        }
    }
    close(processes);
}

std::unique_ptr<CSessionGuard> CSessionGuard::Start(int session)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return nullptr;
    const pid_t id = fork();
    if (id == 0)
        RunGuard(session, ends[0]);

    close(ends[0]);
    if (id < 0) {
        close(ends[1]);
        return nullptr;
    }
    return std::unique_ptr<CSessionGuard>(new CSessionGuard(id, ends[1]));
}

CSessionGuard::~CSessionGuard()
{
    kill(m_id, SIGKILL);
    while (waitpid(m_id, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(m_lifeline);
}
