#include "corvu/db/cancel_watcher.h"

#include "corvu/db/odbc.h"

namespace CorvuPrivate {

TCancelWatcher::TCall::TCall(TCancelWatcher& watcher, CorvuDB::TOdbcHandle statement)
    : m_watcher(watcher), m_statement(statement)
{
    const std::scoped_lock lock(m_watcher.m_sync);
    m_watcher.m_calls.push_back(this);
    m_watcher.m_called.notify_one();
}

TCancelWatcher::TCall::~TCall()
{
    const std::scoped_lock lock(m_watcher.m_sync);
    std::erase(m_watcher.m_calls, this);
}

TCancelWatcher::TCancelWatcher() : m_thread([this](const std::stop_token& ending) { Watch(ending); }) {}

void TCancelWatcher::Watch(const std::stop_token& ending)
{
    std::unique_lock lock(m_sync);
    while (m_called.wait(lock, ending, [this] { return !m_calls.empty(); })) {
        lock.unlock();
        std::this_thread::sleep_for(kPollInterval);
        lock.lock();

        // A cancel that comes before the call has reached the server is lost, so it is repeated.
        for (const TCall* call : m_calls) {
            if (call->m_caller.IsStopRequested())
                SQLCancel(call->m_statement);
        }
    }
}

} // namespace CorvuPrivate
