#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/threads/semaphore.h"
#include "corvu/foundation/threads/thread.h"
#include "corvu/foundation/threads/work.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

using namespace CorvuThread;
using Corvu::CExcMessage;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

void WaitForStop()
{
    for (;;)
        CThread::SmartSleep(1);
}

TEST(Thread, OnlyTheOuterBreakLockRaisesAStopAndContextKeepsItsType)
{
    std::latch locked(1);
    bool innerReleased = false;
    CString message;
    const auto step = [&] {
        try {
            CThread::CBreakLock outer;
            {
                CThread::CBreakLock inner;
                locked.count_down();
                while (!CThread::IsBroken())
                    CThread::SmartSleep(1);
                CThread::Break();
            }
            innerReleased = !CThread::CanBreak();
        } catch (CExcMessage& exception) {
            exception.Prefix("Line 3");
            throw;
        }
    };
    const CThread thread = CThread::Start([&] {
        try {
            step();
        } catch (const CExcBreak& stop) {
            message = stop.GetMessage();
        }
    });

    locked.wait();
    thread.Stop("Cancelled");
    EXPECT_TRUE(innerReleased);
    EXPECT_EQ(message, "Line 3: Cancelled");
}

TEST(Thread, ReleaseDuringUnwindingLeavesTheStopForLater)
{
    struct TCleanUp
    {
        ~TCleanUp() { CThread::CBreakLock lock; }
    };
    const auto fail = [] {
        TCleanUp cleanUp;
        CThread::CBreakLock lock;
        CThread::GetCurrent().StopNoWait();
        Corvu::ThrowMessage("failure");
    };

    EXPECT_THAT(fail, ThrowsMessage<CExcMessage>(StrEq("failure")));
    EXPECT_THAT(CThread::Break, ThrowsMessage<CExcBreak>(StrEq("Break")));
    EXPECT_NO_THROW(CThread::Break());
}

TEST(Thread, KnowsTheEndOfForeignThreadsAndNeverReusesAnId)
{
    CThread foreign;
    std::thread([&] {
        foreign = CThread::GetCurrent();
        EXPECT_TRUE(foreign.IsCurrent());
        EXPECT_FALSE(foreign.IsFinished());
    }).join();
    EXPECT_TRUE(foreign.IsFinished());
    EXPECT_FALSE(CThread(foreign.GetID()).IsValid());
    foreign.Stop("too late");

    const CThread next = CThread::Start([] { EXPECT_FALSE(CThread::IsBroken()); });
    next.WaitFor();
    EXPECT_GT(next.GetID(), foreign.GetID());
    EXPECT_TRUE(CThread().IsFinished());
}

TEST(Thread, SuspensionsAreCountedAndParkAtACancellationPoint)
{
    std::atomic<int> stage = 0;
    const CThread thread = CThread::Start(
        [&] {
            stage = 1;
            CThread::GetCurrent().Suspend();
            stage = 2;
            stage.notify_all();
            CThread::Break();
            stage = 3;
        },
        true);

    thread.Suspend();
    thread.Resume();
    EXPECT_FALSE(thread.WaitFor(20));
    EXPECT_EQ(stage, 0);

    thread.Resume();
    for (int seen; (seen = stage) < 2;)
        stage.wait(seen);
    EXPECT_FALSE(thread.WaitFor(20));
    thread.Resume();
    thread.WaitFor();
    EXPECT_EQ(stage, 3);
}

TEST(Thread, TerminationPassesBreakLocksAndHandlers)
{
    std::latch running(1);
    bool caught = false;
    const CThread thread = CThread::Start([&] {
        try {
            CThread::CBreakLock lock;
            running.count_down();
            WaitForStop();
        } catch (const std::exception&) {
            caught = true;
        }
    });
    running.wait();
    thread.Terminate();
    thread.WaitFor();
    EXPECT_FALSE(caught);
}

TEST(Semaphore, WaitsEndByReleaseTimeOutOrStop)
{
    CSemaphoreCv semaphore(2, 0);
    EXPECT_TRUE(semaphore.Lock());
    EXPECT_FALSE(semaphore.LockExclusive(10));

    CThread::Start([&] { EXPECT_THROW(semaphore.Lock(2), CExcBreak); }).Stop();
    EXPECT_EQ(semaphore.GetFreeCount(), 1);

    const CThread waiter = CThread::Start([&] { EXPECT_TRUE(semaphore.Lock(2)); });
    EXPECT_FALSE(waiter.WaitFor(10));
    semaphore.Unlock();
    waiter.WaitFor();
    EXPECT_EQ(semaphore.GetFreeCount(), 0);
}

TEST(Semaphore, AHolderGivesBackExactlyWhatItTook)
{
    CSemaphoreCv semaphore(3);
    {
        CSemaLock holder(semaphore, CSemaLock::kAll);
        EXPECT_EQ(semaphore.GetFreeCount(), 0);
        EXPECT_FALSE(holder.Lock(1));
        holder.UnlockExcept(1);
        EXPECT_EQ(holder.GetLockedCount(), 1);
        holder.Unlock(5);
        EXPECT_TRUE(holder.Lock(2));
        EXPECT_EQ(CSemaLock(semaphore, 4).GetLockedCount(), 0);
    }
    EXPECT_EQ(semaphore.GetFreeCount(), 3);
}

TEST(Semaphore, AHolderGivesBackNothingForNoCountAndAllForKeepingLessThanNone)
{
    CSemaphoreCv semaphore(3);
    CSemaLock holder(semaphore, CSemaLock::kAll);
    holder.UnlockExcept(CSemaLock::kAll);
    EXPECT_EQ(holder.GetLockedCount(), 0);
    EXPECT_EQ(semaphore.GetFreeCount(), 3);

    EXPECT_TRUE(holder.Lock(CSemaLock::kAll));
    for (const int count : {0, -1, CSemaLock::kAll}) {
        holder.Unlock(count);
        EXPECT_EQ(holder.GetLockedCount(), 3) << count;
    }
    holder.UnlockExcept(3);
    EXPECT_EQ(holder.GetLockedCount(), 3);
    holder.UnlockExcept(-1);
    EXPECT_EQ(semaphore.GetFreeCount(), 3);
}

/// Runs a function on the numbers from 0 on.
class TNumberWork : public TWork
{
public:
    void Run(int threads, int tasks, std::function<void(int)> process)
    {
        m_next = 0;
        m_tasks = tasks;
        m_process = std::move(process);
        ExecuteWork(threads);
    }

    std::atomic<int> liveWorkers = 0;
    int workerLimit = INT_MAX;

private:
    struct TNumberWorker : TWorker
    {
        explicit TNumberWorker(TNumberWork* owner) : TWorker(owner), work(owner) { ++work->liveWorkers; }
        ~TNumberWorker() override { --work->liveWorkers; }
        void ProcessTask() override { work->m_process(number); }

        TNumberWork* work;
        int number = 0;
    };

    TWorker* CreateWorker() override
    {
        if (liveWorkers == workerLimit)
            Corvu::ThrowMessage("no more workers");
        return new TNumberWorker(this);
    }

    bool NextTask(TWorker* worker) override
    {
        const std::lock_guard lock(m_sync);
        return (static_cast<TNumberWorker*>(worker)->number = m_next++) < m_tasks;
    }

    int m_next = 0;
    int m_tasks = 0;
    std::function<void(int)> m_process;
};

TEST(Work, AFailingTaskStopsTheOthersAndTheWorkRunsAgain)
{
    TNumberWork work;
    const auto failLast = [](int number) { number == 3 ? Corvu::ThrowMessage("bad value") : WaitForStop(); };
    EXPECT_THAT([&] { work.Run(4, 4, failLast); }, ThrowsMessage<CExcMessage>(StrEq("Bad value")));
    EXPECT_EQ(work.liveWorkers, 0);
    EXPECT_FALSE(work.IsMultiThread());

    std::atomic<int> sum = 0;
    work.Run(4, 101, [&](int number) { sum += work.IsMultiThread() ? number : 0; });
    EXPECT_EQ(sum, 5050);
}

TEST(Work, AWorkerAsksTheModeWhileTheCallerTakesAnotherOut)
{
    // The first worker asks until the second has ended and the calling thread has taken it out of the array;
    // the answer must not come from that array, which the thread sanitizer would see as a race.
    TNumberWork work;
    std::atomic<bool> secondDone = false;
    std::atomic<bool> alwaysMultiThread = true;
    std::atomic<bool> secondTakenOut = false;
    work.Run(2, 2, [&](int number) {
        if (number == 1) {
            secondDone = true;
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < giveUp) {
            alwaysMultiThread = alwaysMultiThread && work.IsMultiThread();
            if (secondDone.load(std::memory_order_relaxed) &&
                work.liveWorkers.load(std::memory_order_relaxed) < 2) {
                secondTakenOut = true;
                break;
            }
        }
    });
    EXPECT_TRUE(secondTakenOut);
    EXPECT_TRUE(alwaysMultiThread);
}

TEST(Work, OneThreadMeansTheCallersOwn)
{
    TNumberWork work;
    const CThread caller = CThread::GetCurrent();
    const auto task = [&](int) {
        EXPECT_TRUE(caller.IsCurrent());
        EXPECT_FALSE(work.IsMultiThread());
        throw CFileException();
    };
    EXPECT_THROW(work.Run(1, 2, task), CFileException);
    EXPECT_EQ(work.liveWorkers, 0);
}

TEST(Work, CleansUpAfterAStopOrAWorkerThatCannotBeMade)
{
    TNumberWork work;
    const auto endless = [](int) { WaitForStop(); };
    CThread::Start([&] { EXPECT_THROW(work.Run(3, 3, endless), CExcBreak); }).Stop();
    EXPECT_EQ(work.liveWorkers, 0);

    work.workerLimit = 2;
    EXPECT_THAT([&] { work.Run(4, 4, endless); }, ThrowsMessage<CExcMessage>(StrEq("no more workers")));
    EXPECT_EQ(work.liveWorkers, 0);
}

} // namespace
