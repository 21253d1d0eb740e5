#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace CorvuThread {

/// A reference to a thread, which may be copied to and used from any thread; the thread outlives it.
///
/// Threads stop cooperatively: a request is recorded, and the thread meets it as a CExcBreak at its next
/// cancellation point. Suspend and Terminate take effect there too.
class CThread
{
public:
    class CBreakLock;
    using TProcedure = unsigned (*)(void* parameter);

    /// No thread.
    CThread() = default;
    /// The running thread with that id; no thread when there is none.
    explicit CThread(std::uint32_t id);

    /// Runs the procedure on a new thread; a suspended one waits for Resume first.
    /// A CExcBreak that leaves the procedure just ends the thread; any other exception is reported.
    static CThread Start(std::function<void()> procedure, bool suspended = false);
    static CThread Start(TProcedure procedure, void* parameter, bool suspended = false);

    /// The calling thread, whoever started it. Ids are never 0 and never reused.
    static CThread GetCurrent() { return CThread(GetCurrentID()); }
    static std::uint32_t GetCurrentID();

    void Clear() { m_state.reset(); }
    bool IsValid() const { return m_state != nullptr; }
    /// 0 for no thread.
    std::uint32_t GetID() const;
    bool IsCurrent() const;
    /// True also for no thread.
    bool IsFinished() const;

    /// Waits until the thread has ended. Neither form is a cancellation point.
    void WaitFor() const;
    /// False when the thread is still running after that time.
    bool WaitFor(int milliseconds) const;

    /// Requests a stop and waits for the end. A thread must not call it for itself.
    void Stop(const char* message = nullptr) const;
    void StopNoWait(const char* message = nullptr) const;
    /// Whether a stop request waits for the thread.
    bool IsStopRequested() const;

    /// Parks the thread at its next cancellation point until it is resumed as often as it was suspended.
    void Suspend() const;
    void Resume() const;
    /// Unwinds a thread made by Start at its next cancellation point, in spite of break locks, with an
    /// exception that no handler of CException sees.
    void Terminate() const;

    /// The cancellation point: consumes a stop request for the calling thread and throws CExcBreak with
    /// its message, unless the thread holds a break lock.
    static void Break();
    /// Whether a stop request waits for the calling thread, break locks or not.
    static bool IsBroken();
    /// Whether the calling thread holds no break lock.
    static bool CanBreak();
    /// Sleeps in slices, with a cancellation point before and after each.
    static void SmartSleep(int milliseconds, int slice = 100);

    struct TState;

private:
    std::shared_ptr<TState> m_state;
};

/// Defers stop requests for the calling thread. Releasing its last lock is a cancellation point, except
/// while an exception unwinds the thread. The destructor can thus throw: use it only as a local variable.
class CThread::CBreakLock
{
public:
    CBreakLock();
    ~CBreakLock() noexcept(false);
    CBreakLock(const CBreakLock&) = delete;
    CBreakLock& operator=(const CBreakLock&) = delete;

    void Lock();
    void Unlock();

private:
    bool m_counted = false;
};

} // namespace CorvuThread
