#include "corvu/foundation/threads/thread.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/containers/smart_map.h"
#include "corvu/foundation/text/exc_message.h"
#include "platform/exception.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace CorvuThread {

/// Changed only under the lock of the thread records.
struct CThread::TState
{
    std::uint32_t id = 0;
    /// Whether the thread runs inside the frame of Start, which ends a termination.
    bool canTerminate = false;
    bool terminating = false;
    bool finished = false;
    int suspensions = 0;
    std::condition_variable changed;
    /// Set while any request waits, so that an idle cancellation point takes no lock.
    std::atomic<bool> attention = false;
};

namespace {

using TState = CThread::TState;
using TStatePointer = std::shared_ptr<TState>;

/// Unwinds a terminated thread. It is no std::exception, so that no guard takes it for an error.
struct TTermination
{};

/// The running threads and the requests made of them.
class TThreadRecords
{
public:
    /// Never destroyed: threads may still run while the process exits.
    static TThreadRecords& Get()
    {
        static auto* const records = new TThreadRecords;
        return *records;
    }

    TStatePointer Add(bool canTerminate, bool suspended)
    {
        auto state = std::make_shared<TState>();
        const std::lock_guard lock(m_sync);
        state->id = ++m_lastId;
        state->canTerminate = canTerminate;
        state->suspensions = suspended ? 1 : 0;
        UpdateAttention(*state);
        m_running.SetAt(state->id, state);
        return state;
    }

    TStatePointer Find(std::uint32_t id)
    {
        const std::lock_guard lock(m_sync);
        TStatePointer state;
        m_running.Lookup(id, state);
        return state;
    }

    void Finish(TState& state)
    {
        const std::lock_guard lock(m_sync);
        state.finished = true;
        ForgetStop(state);
        m_running.RemoveKey(state.id);
        state.changed.notify_all();
    }

    bool WaitForEnd(TState& state, std::chrono::milliseconds time)
    {
        std::unique_lock lock(m_sync);
        return state.finished ||
               (time.count() > 0 && state.changed.wait_for(lock, time, [&] { return state.finished; }));
    }

    void RequestStop(TState& state, const char* message)
    {
        Change(state, [&] {
            m_mapBreak[state.id] = true;
            if (message && *message)
                m_mapBrkMsg.SetAt(state.id, message);
        });
    }

    bool HasStop(const TState& state)
    {
        const std::lock_guard lock(m_sync);
        return m_mapBreak.Contains(state.id);
    }

    /// Makes a request of a thread, unless it has ended.
    template <class TRequest>
    void Change(TState& state, TRequest request)
    {
        const std::lock_guard lock(m_sync);
        if (state.finished)
            return;
        request();
        UpdateAttention(state);
        state.changed.notify_all();
    }

    /// Called by the thread itself: parks, terminates or stops it, as it was asked to.
    void MeetRequests(TState& state, bool canBreak)
    {
        std::unique_lock lock(m_sync);
        state.changed.wait(lock, [&] { return state.suspensions == 0 || state.terminating; });

        if (std::exchange(state.terminating, false)) {
            state.suspensions = 0;
            ForgetStop(state);
            throw TTermination();
        }
        if (canBreak && m_mapBreak.Contains(state.id)) {
            CString message;
            m_mapBrkMsg.Lookup(state.id, message);
            ForgetStop(state);
            throw CExcBreak(message);
        }
    }

private:
    void ForgetStop(TState& state)
    {
        m_mapBreak.RemoveKey(state.id);
        m_mapBrkMsg.RemoveKey(state.id);
        UpdateAttention(state);
    }

    void UpdateAttention(TState& state) const
    {
        state.attention = state.terminating || state.suspensions > 0 || m_mapBreak.Contains(state.id);
    }

    std::mutex m_sync;
    std::uint32_t m_lastId = 0;
    Corvu::CSmartMap<std::uint32_t, std::uint32_t, TStatePointer, const TStatePointer&> m_running;
    Corvu::CITestMap m_mapBreak;
    Corvu::CSmartMap<std::uint32_t, std::uint32_t, CString, const char*> m_mapBrkMsg;
};

/// It has no destructor, so it can still be read while the thread's other objects are destroyed.
struct TThisThread
{
    std::uint32_t id = 0;
    /// Null until the thread has an id, and again once it has ended.
    TState* state = nullptr;
    int breakLocks = 0;
};

thread_local TThisThread thisThread;

/// Ties a state to the calling thread, and tells the thread's end by its own.
class TThreadMarker
{
public:
    static void Set(TStatePointer state) { thread_local const TThreadMarker marker(std::move(state)); }

    ~TThreadMarker()
    {
        thisThread.state = nullptr;
        TThreadRecords::Get().Finish(*m_state);
    }

private:
    explicit TThreadMarker(TStatePointer state) : m_state(std::move(state))
    {
        thisThread.id = m_state->id;
        thisThread.state = m_state.get();
    }

    TStatePointer m_state;
};

void RunThread(TStatePointer state, std::function<void()> procedure)
{
    TThreadMarker::Set(std::move(state));
    try {
        // The gate of a suspended start. A stop that came early is left for the procedure to meet.
        TThreadRecords::Get().MeetRequests(*thisThread.state, false);
        procedure();
    } catch (const TTermination&) {
    } catch (const CExcBreak&) {
    } catch (const std::exception&) {
        Corvu::ReportCurrentException();
    }
}

} // namespace

CThread::CThread(std::uint32_t id) : m_state(TThreadRecords::Get().Find(id)) {}

CThread CThread::Start(std::function<void()> procedure, bool suspended)
{
    CThread thread;
    thread.m_state = TThreadRecords::Get().Add(true, suspended);
    try {
        std::thread(RunThread, thread.m_state, std::move(procedure)).detach();
    } catch (const std::system_error&) {
        TThreadRecords::Get().Finish(*thread.m_state);
        throw CMemoryException();
    }
    return thread;
}

CThread CThread::Start(TProcedure procedure, void* parameter, bool suspended)
{
    return Start([=] { procedure(parameter); }, suspended);
}

std::uint32_t CThread::GetCurrentID()
{
    if (thisThread.id == 0)
        TThreadMarker::Set(TThreadRecords::Get().Add(false, false));
    return thisThread.id;
}

std::uint32_t CThread::GetID() const
{
    return m_state ? m_state->id : 0;
}

bool CThread::IsCurrent() const
{
    return m_state && m_state->id == thisThread.id;
}

bool CThread::IsFinished() const
{
    return !IsCurrent() && WaitFor(0);
}

void CThread::WaitFor() const
{
    while (!WaitFor(INT32_MAX)) {
    }
}

bool CThread::WaitFor(int milliseconds) const
{
    return !m_state || TThreadRecords::Get().WaitForEnd(*m_state, std::chrono::milliseconds(milliseconds));
}

void CThread::Stop(const char* message) const
{
    StopNoWait(message);
    WaitFor();
}

void CThread::StopNoWait(const char* message) const
{
    if (m_state)
        TThreadRecords::Get().RequestStop(*m_state, message);
}

bool CThread::IsStopRequested() const
{
    return m_state && TThreadRecords::Get().HasStop(*m_state);
}

void CThread::Suspend() const
{
    if (m_state)
        TThreadRecords::Get().Change(*m_state, [this] { ++m_state->suspensions; });
}

void CThread::Resume() const
{
    if (m_state)
        TThreadRecords::Get().Change(*m_state, [this] { m_state->suspensions -= m_state->suspensions > 0; });
}

void CThread::Terminate() const
{
    if (!m_state || !m_state->canTerminate)
        return;
    TThreadRecords::Get().Change(*m_state, [this] { m_state->terminating = true; });
    if (IsCurrent())
        Break();
}

void CThread::Break()
{
    if (TState* state = thisThread.state; state && state->attention)
        TThreadRecords::Get().MeetRequests(*state, CanBreak());
}

bool CThread::IsBroken()
{
    const TState* state = thisThread.state;
    return state && state->attention && TThreadRecords::Get().HasStop(*state);
}

bool CThread::CanBreak()
{
    return thisThread.breakLocks <= 0;
}

void CThread::SmartSleep(int milliseconds, int slice)
{
    Break();
    while (milliseconds > 0) {
        const int step = std::clamp(slice, 1, milliseconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(step));
        milliseconds -= step;
        Break();
    }
}

CThread::CBreakLock::CBreakLock()
{
    Lock();
}

CThread::CBreakLock::~CBreakLock() noexcept(false)
{
    Unlock();
}

void CThread::CBreakLock::Lock()
{
    if (!std::exchange(m_counted, true))
        ++thisThread.breakLocks;
}

void CThread::CBreakLock::Unlock()
{
    if (!std::exchange(m_counted, false))
        return;
    // Any exception in flight counts: a destructor that runs during unwinding may itself take a lock.
    const bool unwinding = std::uncaught_exceptions() > 0;
    if (--thisThread.breakLocks == 0 && !unwinding)
        Break();
}

} // namespace CorvuThread
