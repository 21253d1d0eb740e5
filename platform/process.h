#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSessionGuard;

/// What to start, and in which surroundings.
struct TProcessSetup
{
    /// The program's path, then its arguments. No shell sees them, and no search path is used.
    std::vector<std::string> arguments;
    /// The working folder; empty for the caller's.
    std::string folder;
    /// Variables that the child gets on top of the caller's environment.
    std::map<std::string, std::string> environment;
    /// Gives the child a pseudo-terminal without echo. Otherwise it reads nothing and writes where the
    /// caller does.
    bool terminal = false;
};

enum class EInputWait {
    No,
    Yes,     ///< a process of the session is blocked reading or polling the terminal
    Perhaps, ///< the whole session sleeps, and the system does not tell on what
};

/// Another program, run in a session and process group of its own and without the caller's open files.
/// Whatever is left of the session ends with this object, and with the caller should that be killed.
class CProcess
{
public:
    /// Null when the program cannot be started.
    static std::unique_ptr<CProcess> Start(const TProcessSetup& setup);

    ~CProcess();
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    bool IsRunning() { return !GetExitCode(); }
    /// Nothing while the program runs; 128 + n after death by signal n.
    std::optional<int> GetExitCode();
    /// Blocks until the program ends and returns its exit code. A program that fills its terminal does not
    /// end before somebody reads it.
    int Wait();
    /// Ends the program and all it has started, and returns when they are gone. A program that had already
    /// ended keeps its exit code; output not yet read stays readable.
    void Kill();

    /// The output that has arrived, at most `limit` bytes, with lines ending in CR LF. Never blocks.
    std::string ReadTerminal(std::size_t limit = 65536);
    /// Types the text; CR or LF ends a line. False when the terminal does not take all of it. Never blocks.
    bool WriteTerminal(std::string_view text);
    /// For a `QSocketNotifier`; -1 without a terminal.
    int GetTerminalDescriptor() const { return m_terminal; }
    /// True once no process holds the terminal and `ReadTerminal` has returned all output.
    bool IsTerminalDrained() const { return m_drained; }
    EInputWait GetInputWait() const;

private:
    CProcess();
    bool OpenTerminal();
    void FetchExitCode(bool block);

    int m_id = 0; ///< of the process and of its session; 0 once it is reaped
    std::unique_ptr<CSessionGuard> m_guard;
    std::optional<int> m_exitCode;
    int m_terminal = -1;
    std::string m_terminalPath;
    bool m_drained = false;
};
