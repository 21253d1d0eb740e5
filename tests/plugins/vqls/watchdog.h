#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace Vqls {

/// Fails the test and ends the test program when the scope that holds it has not ended in time. A search
/// that never ends cannot be stopped from outside its thread, so this is how such a test fails at once
/// instead of waiting for the test runner's time-out.
class TWatchdog
{
public:
    TWatchdog(std::chrono::seconds limit, std::string what)
        : m_thread([this, limit, what = std::move(what)] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, limit, [this] { return m_scopeEnded; })) {
                  ADD_FAILURE() << what << " has not ended within " << limit.count() << " s";
                  std::fflush(stdout);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {}

    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    ~TWatchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_scopeEnded = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_scopeEnded = false;
    std::thread m_thread; ///< last, so that it starts on the members above
};

} // namespace Vqls
