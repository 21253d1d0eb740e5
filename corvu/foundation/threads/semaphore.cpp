#include "corvu/foundation/threads/semaphore.h"

#include "corvu/foundation/threads/thread.h"

#include <algorithm>
#include <chrono>

namespace CorvuThread {

CSemaphoreCv::CSemaphoreCv(int count, int maximum) : m_free(count), m_maximum(std::max(count, maximum)) {}

bool CSemaphoreCv::Lock(int count, unsigned timeoutMs)
{
    using TClock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kWaitStep(100);
    const auto deadline = timeoutMs == kInfinite ? TClock::time_point::max()
                                                 : TClock::now() + std::chrono::milliseconds(timeoutMs);

    for (;;) {
        // Outside the lock, as the thread may be parked here.
        CThread::Break();

        std::unique_lock lock(m_sync);
        if (m_free >= count) {
            m_free -= std::max(count, 0);
            return true;
        }
        const auto now = TClock::now();
        if (now >= deadline)
            return false;
        m_freed.wait_until(lock, std::min(deadline, now + kWaitStep));
    }
}

void CSemaphoreCv::Unlock(int count)
{
    if (count <= 0)
        return;
    const std::lock_guard lock(m_sync);
    m_free = m_free > INT_MAX - count ? INT_MAX : m_free + count;
    m_freed.notify_all();
}

int CSemaphoreCv::GetFreeCount() const
{
    const std::lock_guard lock(m_sync);
    return m_free;
}

CSemaLock::CSemaLock(CSemaphoreCv& semaphore, int count) : m_semaphore(semaphore)
{
    Lock(count);
}

bool CSemaLock::Lock(int count, unsigned timeoutMs)
{
    const int notHeld = GetMaxCount() - m_held;
    if (count == kAll)
        count = notHeld;
    if (count == 0)
        return true;
    if (count < 0 || count > notHeld || !m_semaphore.Lock(count, timeoutMs))
        return false;
    m_held += count;
    return true;
}

void CSemaLock::Unlock(int count)
{
    const int freed = std::clamp(count, 0, m_held);
    m_held -= freed;
    m_semaphore.Unlock(freed);
}

void CSemaLock::UnlockExcept(int count)
{
    // Keeping fewer than none, kAll among them, gives back all.
    if (m_held > count)
        Unlock(m_held - std::max(count, 0));
}

} // namespace CorvuThread
