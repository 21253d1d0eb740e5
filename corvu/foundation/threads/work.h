#pragma once

#include "corvu/foundation/containers/smart_array.h"
#include "corvu/foundation/threads/thread.h"
#include "platform/cstring.h"

#include <atomic>
#include <mutex>

namespace CorvuThread {

class TWorker;

/// A job made of tasks. A derived class hands them out; its workers process them, each on its own thread.
class TWork
{
public:
    virtual ~TWork() = default;

    /// Returns when all tasks are done. The first failure of a worker stops the others and is thrown here as
    /// a CExcMessage; a stop of the calling thread stops them too. With fewer than two threads the tasks
    /// run on the calling thread, and their exceptions pass unchanged.
    void ExecuteWork(int threads);

    /// True during a run on worker threads.
    bool IsMultiThread() const { return m_multiThread; }

    /// Prepares the worker's next task; false when none is left. All workers call it at once.
    virtual bool NextTask(TWorker* worker) = 0;

protected:
    /// The work takes over the new worker.
    virtual TWorker* CreateWorker();
    /// Stops the workers that are left, waits for them and deletes them.
    virtual void CleanWork();

    /// For the derived class, to guard its tasks and results.
    std::mutex m_sync;

private:
    void StartWorkers(int count);
    void AwaitWorkers();

    Corvu::CSmartArray<TWorker> m_workers;
    std::atomic<bool> m_multiThread = false;
};

/// Processes tasks of a work until none is left.
class TWorker
{
public:
    explicit TWorker(TWork* work) : m_work(work) {}
    virtual ~TWorker() = default;

protected:
    /// Does the task that NextTask prepared.
    virtual void ProcessTask() {}
    virtual void Run();
    /// Keeps the message of a failure; on the calling thread of ExecuteWork it also throws it on.
    virtual void RunAndCatch();
    static unsigned StaticRun(void* worker);

    TWork* const m_work;

private:
    friend class TWork;

    CThread m_thread;
    CString m_error;
};

} // namespace CorvuThread
