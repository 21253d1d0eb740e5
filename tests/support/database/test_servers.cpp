#include "tests/support/database/test_servers.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Testing {

namespace {

// Before main, since the driver manager remembers where it first found its list of drivers.
[[maybe_unused]] const int ownDriverList = setenv("ODBCSYSINI", ORVIK_DATABASE_SUPPORT, 1);

/// The script that keeps the cluster, for as long as our end of the line to it is open.
class TPrivatePostgres
{
public:
    TPrivatePostgres()
    {
        Spawn();
        for (char c; m_script > 0 && read(m_line, &c, 1) == 1 && c != '\n';)
            m_socketFolder += c;
    }

    ~TPrivatePostgres()
    {
        close(m_line);
        if (m_script > 0)
            waitpid(m_script, nullptr, 0);
    }

    /// Empty when the server did not start.
    const std::string& GetSocketFolder() const { return m_socketFolder; }

private:
    void Spawn()
    {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        m_line = ends[0];

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        char script[] = ORVIK_DATABASE_SUPPORT "/private-postgres";
        char* const arguments[] = {script, nullptr};
        if (posix_spawn(&m_script, script, &actions, nullptr, arguments, environ) != 0)
            m_script = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
    }

    pid_t m_script = -1;
    int m_line = -1;
    std::string m_socketFolder;
};

} // namespace

std::string SqliteConnectString(const std::string& path)
{
    return "Driver=SQLite3;SyncPragma=OFF;Database=" + path;
}

std::string PostgresConnectString()
{
    static const TPrivatePostgres cluster;
    if (cluster.GetSocketFolder().empty())
        throw std::runtime_error("The private PostgreSQL cluster did not start.");
    return "Driver=PostgreSQL Unicode;Servername=" + cluster.GetSocketFolder() +
           ";Port=5432;Database=postgres;Username=orvik;BoolsAsChar=0";
}

} // namespace Testing
