#include "platform/process.h"

#include "platform/session_guard.h"
#include "platform/session_probe.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kSignalExitBase = 128;
constexpr int kUnknownExitCode = 255;
constexpr winsize kTerminalSize = {.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};

std::vector<std::string> ChildEnvironment(const TProcessSetup& setup)
{
    std::map<std::string, std::string> changes = setup.environment;
    if (setup.terminal)
        changes.emplace("TERM", "dumb");

    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
        entries.push_back(name + '=' + value);
    return entries;
}

std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// What happens in the child before its program is loaded.
struct TSpawnPlan
{
    TSpawnPlan(const std::string& folder, const std::string& terminalPath)
    {
        // A new session is also a new group, and the first terminal that it opens controls it.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        posix_spawn_file_actions_init(&actions);
        if (terminalPath.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminalPath.c_str(), O_RDWR, 0);
            posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
        }
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }

    ~TSpawnPlan()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
};

/// Only the started process is ours to wait for; the others are watched for a moment, so that none of
/// them still writes files when the caller goes on.
void AwaitEndOfSession(int session)
{
    constexpr int kAttempts = 200;
    for (int attempt = 0; attempt < kAttempts && IsSessionAlive(session); ++attempt) {
        KillSession(session);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

std::unique_ptr<CProcess> CProcess::Start(const TProcessSetup& setup)
{
    if (setup.arguments.empty())
        return nullptr;
    std::unique_ptr<CProcess> process(new CProcess);
    if (setup.terminal && !process->OpenTerminal())
        return nullptr;

    // The child changes its folder before it loads the program.
    std::error_code error;
    std::vector<std::string> arguments = setup.arguments;
    arguments.front() = fs::absolute(arguments.front(), error);
    std::vector<std::string> environment = ChildEnvironment(setup);

    const TSpawnPlan plan(setup.folder, process->m_terminalPath);
    pid_t id = 0;
    if (error || posix_spawn(&id, arguments.front().c_str(), &plan.actions, &plan.attributes,
                             NullTerminated(arguments).data(), NullTerminated(environment).data()) != 0)
        return nullptr;
    process->m_id = id;
    process->m_guard = CSessionGuard::Start(id);
    return process->m_guard ? std::move(process) : nullptr;
}

CProcess::CProcess() = default;

CProcess::~CProcess()
{
    Kill();
    if (m_terminal >= 0)
        close(m_terminal);
}

bool CProcess::OpenTerminal()
{
    m_terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    char path[64];
    termios mode;
    if (m_terminal < 0 || grantpt(m_terminal) != 0 || unlockpt(m_terminal) != 0 ||
        ptsname_r(m_terminal, path, sizeof path) != 0 || tcgetattr(m_terminal, &mode) != 0)
        return false;

    m_terminalPath = path;
    mode.c_lflag &= ~tcflag_t(ECHO | ECHONL);
    ioctl(m_terminal, TIOCSWINSZ, &kTerminalSize);
    return tcsetattr(m_terminal, TCSANOW, &mode) == 0;
}

void CProcess::FetchExitCode(bool block)
{
    if (m_exitCode)
        return;

    // The process stays unreaped until Kill, so that its number cannot pass to a stranger's group.
    siginfo_t info = {};
    int result = 0;
    do
        result = waitid(P_PID, id_t(m_id), &info, WEXITED | WNOWAIT | (block ? 0 : WNOHANG));
    while (result != 0 && errno == EINTR);

    if (result != 0)
        m_exitCode = kUnknownExitCode;
    else if (info.si_pid != 0)
        m_exitCode = info.si_status + (info.si_code == CLD_EXITED ? 0 : kSignalExitBase);
}

std::optional<int> CProcess::GetExitCode()
{
    FetchExitCode(false);
    return m_exitCode;
}

int CProcess::Wait()
{
    FetchExitCode(true);
    return *m_exitCode;
}

void CProcess::Kill()
{
    if (m_id == 0)
        return;
    KillSession(m_id);
    Wait();
    AwaitEndOfSession(m_id);
    m_guard.reset();
    waitpid(m_id, nullptr, WNOHANG);
    m_id = 0;
}

std::string CProcess::ReadTerminal(std::size_t limit)
{
    std::string output;
    char buffer[4096];
    while (m_terminal >= 0 && output.size() < limit) {
        const ssize_t count = read(m_terminal, buffer, std::min(sizeof buffer, limit - output.size()));
        if (count > 0) {
            output.append(buffer, std::size_t(count));
        } else if (count == 0 || errno != EINTR) {
            m_drained = count == 0 || errno != EAGAIN;
            break;
        }
    }
    return output;
}

bool CProcess::WriteTerminal(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(m_terminal, text.data(), text.size());
        if (count > 0)
            text.remove_prefix(std::size_t(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

EInputWait CProcess::GetInputWait() const
{
    return m_id == 0 || m_terminal < 0 ? EInputWait::No : GetSessionInputWait(m_id, m_terminalPath);
}
