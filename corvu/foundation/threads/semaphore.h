#pragma once

#include <climits>
#include <condition_variable>
#include <mutex>

namespace CorvuThread {

/// The time-out that never ends.
constexpr unsigned kInfinite = UINT_MAX;

/// A counting semaphore whose waits can be stopped: they pass a cancellation point at least every 100 ms.
class CSemaphoreCv
{
public:
    CSemaphoreCv() : CSemaphoreCv(INT_MAX, INT_MAX) {}
    /// The maximum is at least the count of free units.
    explicit CSemaphoreCv(int count, int maximum = 0);

    /// Takes count units at once. After a time-out (false) or a CExcBreak it has taken none.
    bool Lock(int count = 1, unsigned timeoutMs = kInfinite);
    bool LockExclusive(unsigned timeoutMs = kInfinite) { return Lock(m_maximum, timeoutMs); }
    /// Frees count units, even beyond the maximum.
    void Unlock(int count = 1);

    int GetFreeCount() const;
    int GetMaxCount() const { return m_maximum; }

private:
    mutable std::mutex m_sync;
    std::condition_variable m_freed;
    int m_free;
    const int m_maximum;
};

/// Holds units of a semaphore and gives them back at the end of the scope.
class CSemaLock
{
public:
    /// As a count to take: all units.
    static constexpr int kAll = -175;

    /// Waits for count units; a count outside 1 to the maximum takes none.
    explicit CSemaLock(CSemaphoreCv& semaphore, int count = 1);
    ~CSemaLock() { Unlock(m_held); }
    CSemaLock(const CSemaLock&) = delete;
    CSemaLock& operator=(const CSemaLock&) = delete;

    /// Takes count more units. False on a time-out, and at once when that would exceed the maximum.
    bool Lock(int count = 1, unsigned timeoutMs = kInfinite);
    /// Gives back up to count units; nothing for a count of 0 or below.
    void Unlock(int count = 1);
    /// Gives back all but count units; all for a count below 0.
    void UnlockExcept(int count);

    int GetLockedCount() const { return m_held; }
    int GetMaxCount() const { return m_semaphore.GetMaxCount(); }

private:
    CSemaphoreCv& m_semaphore;
    int m_held = 0;
};

} // namespace CorvuThread
