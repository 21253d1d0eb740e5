#include "corvu/foundation/threads/work.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/exc_message.h"

#include <memory>

namespace CorvuThread {

void TWork::ExecuteWork(int threads)
{
    if (threads <= 1) {
        std::unique_ptr<TWorker>(CreateWorker())->RunAndCatch();
        return;
    }

    const auto finish = [this] {
        CleanWork();
        m_multiThread = false;
    };
    m_multiThread = true;
    try {
        StartWorkers(threads);
        AwaitWorkers();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

TWorker* TWork::CreateWorker()
{
    return new TWorker(this);
}

void TWork::CleanWork()
{
    for (const TWorker* worker : m_workers)
        if (worker)
            worker->m_thread.StopNoWait();
    for (const TWorker* worker : m_workers)
        if (worker)
            worker->m_thread.WaitFor();
    m_workers.DestroyAll();
}

void TWork::StartWorkers(int count)
{
    m_workers.SetSize(count);
    for (TWorker*& worker : m_workers) {
        worker = CreateWorker();
        worker->m_thread = CThread::Start(TWorker::StaticRun, worker);
    }
}

void TWork::AwaitWorkers()
{
    constexpr int kPollMs = 10;
    while (!m_workers.IsEmpty()) {
        CThread::Break();
        const auto ended = std::ranges::find_if(m_workers, &CThread::IsFinished, &TWorker::m_thread);
        if (ended == m_workers.end())
            m_workers[0]->m_thread.WaitFor(kPollMs);
        else if ((*ended)->m_error.IsEmpty())
            m_workers.DestroyExact(*ended);
        else
            Corvu::ThrowMessage((*ended)->m_error);
    }
}

void TWorker::Run()
{
    while (m_work->NextTask(this)) {
        CThread::Break();
        ProcessTask();
    }
}

void TWorker::RunAndCatch()
{
    try {
        Run();
    } catch (const std::exception&) {
        m_error = Corvu::GetCurrentExceptionMsg();
        if (!m_work->IsMultiThread())
            throw;
    }
}

unsigned TWorker::StaticRun(void* worker)
{
    static_cast<TWorker*>(worker)->RunAndCatch();
    return 0;
}

} // namespace CorvuThread
