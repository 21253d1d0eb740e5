#pragma once

#include "corvu/db/odbc_types.h"
#include "corvu/foundation/threads/thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace CorvuPrivate {

/// How often a running call is checked for a stop request.
inline constexpr std::chrono::milliseconds kPollInterval(3);

/// Makes calls stoppable on a driver that has no asynchronous mode: a second thread cancels the statement of
/// any caller that is asked to stop. The calls stay on their own threads, so none waits for a thread switch.
class TCancelWatcher
{
public:
    /// Has the calling thread's statement watched for a scope. No cancel outlasts the scope.
    class TCall
    {
    public:
        TCall(TCancelWatcher& watcher, CorvuDB::TOdbcHandle statement);
        ~TCall();
        TCall(const TCall&) = delete;
        TCall& operator=(const TCall&) = delete;

    private:
        friend class TCancelWatcher;

        TCancelWatcher& m_watcher;
        CorvuDB::TOdbcHandle m_statement;
        CorvuThread::CThread m_caller = CorvuThread::CThread::GetCurrent();
    };

    TCancelWatcher();

private:
    void Watch(const std::stop_token& ending);

    std::mutex m_sync;
    std::condition_variable_any m_called;
    std::vector<const TCall*> m_calls;
    std::jthread m_thread; // last, so that it ends before what it uses
};

} // namespace CorvuPrivate
