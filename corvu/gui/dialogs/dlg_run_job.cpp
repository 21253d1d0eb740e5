// The part of CDlgRun that runs on the job's thread. Nothing here touches a widget.

#include "corvu/gui/dialogs/dlg_run.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/io/files.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/date_text.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/scratch_buffers.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/res/dialogs_texts.h"
#include "corvu/res/foundation_texts.h"
#include "platform/file.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace CorvuGui {

using CorvuPrivate::AfxLibString;
using CorvuThread::CExcBreak;
using CorvuThread::CThread;

namespace {

double WholeSecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// The message of the exception being handled, of whatever type.
CString DescribeFailure()
{
    try {
        throw;
    } catch (const std::exception&) {
        return Corvu::GetCurrentExceptionMsg();
    } catch (...) {
        return AfxLibString(IDS_LIB_UNCLASSIFIED, "");
    }
}

} // namespace

void CDlgRun::TShared::SetCurrent(double clicks)
{
    current = std::min(clicks > 0 ? clicks : 0, total);
}

double CDlgRun::TShared::GetFraction() const
{
    const double fraction = (stepStart ? WholeSecondsSince(*stepStart) : current) / total;
    return total > 0 && fraction > 0 ? std::min(fraction, 1.0) : 0;
}

std::unique_lock<std::mutex> CDlgRun::BreakAndLock()
{
    CThread::Break();
    return std::unique_lock(m_sync);
}

double CDlgRun::StartStep(const char* text, double estimate, bool timed)
{
    const auto lock = BreakAndLock();
    m_shared.stepStart = timed ? std::optional(TClock::now()) : std::nullopt;
    m_shared.changes.step = text;
    m_shared.changes.comment = CString();
    m_shared.current = 0;
    return m_shared.total = estimate >= 1 ? estimate : 1;
}

void CDlgRun::Step(const char* text, double estimate)
{
    StartStep(text, estimate, false);
}

double CDlgRun::TimedStep(const char* text, double estimatedSeconds)
{
    constexpr int kTextWidth = 40;
    constexpr int kDecimals = 2;

    const double total = StartStep(text, estimatedSeconds, true);
    const TClock::time_point start = TClock::now();
    WaitStep();
    const double seconds = WholeSecondsSince(start);

    const CString gap(' ', std::max(kTextWidth - Widen(text).GetLength(), 1));
    Log(text + gap +
        AfxLibString(IDS_LIB_STEP_TIME, Corvu::DoubleToStr(seconds, kDecimals),
                     Corvu::DoubleToStr(total, kDecimals)));
    CThread::Break();
    return seconds;
}

void CDlgRun::Log(const char*) {}

void CDlgRun::SetCurrent(double clicks)
{
    const auto lock = BreakAndLock();
    m_shared.SetCurrent(clicks);
}

void CDlgRun::AddClick(double count)
{
    const auto lock = BreakAndLock();
    m_shared.SetCurrent(m_shared.current + count);
}

void CDlgRun::SetTotalClicks(double total)
{
    const auto lock = BreakAndLock();
    if (total > m_shared.current || std::isnan(total))
        m_shared.total = total;
}

void CDlgRun::SetComment(const char* text)
{
    const auto lock = BreakAndLock();
    m_shared.changes.comment = text;
}

void CDlgRun::SetDlgTitle(const char* text)
{
    const auto lock = BreakAndLock();
    m_shared.title = text;
}

void CDlgRun::ClearLog()
{
    const auto lock = BreakAndLock();
    m_shared.changes.log.Empty();
    m_shared.changes.clearLog = true;
}

void CDlgRun::AppendLog(const char* text)
{
    const auto lock = BreakAndLock();
    m_shared.changes.log += text;
}

void CDlgRun::ProcessSQLMsg(const char* text)
{
    AppendLog(text + Corvu::strEol);
}

void CDlgRun::SetCancellable(bool cancellable)
{
    std::unique_lock lock(m_sync);
    const bool changed = std::exchange(m_shared.cancellable, cancellable) != cancellable;
    lock.unlock();
    // A request that came before the door closed is met here, not in the middle of what follows.
    if (changed)
        CThread::Break();
}

bool CDlgRun::IsCancellable() const
{
    const std::scoped_lock lock(m_sync);
    return m_shared.cancellable;
}

void CDlgRun::ThrowNoMessage()
{
    CorvuPrivate::ThrowLibMessage(IDS_LIB_NO_MESSAGE);
}

bool CDlgRun::CopyFileA(const char* source, const char* target, bool)
{
    constexpr int kBlockSize = 65536;

    CFile from(source, CFile::modeRead | CFile::shareDenyWrite);
    if (std::error_code ignored; std::filesystem::equivalent(source, target, ignored))
        CorvuPrivate::ThrowLibMessage(IDS_LIB_COPY_ONTO_ITSELF, source);
    const auto blocks = static_cast<double>(from.GetLength() / kBlockSize + 1);
    Step(AfxLibString(IDS_LIB_COPYING, source), blocks);

    CFile to(target, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    std::vector<char> block(kBlockSize);
    while (const std::size_t size = from.Read(block.data(), block.size())) {
        to.Write(block.data(), size);
        SetCurrent(static_cast<double>(from.GetPosition() / kBlockSize));
    }
    to.Close();
    if (const COleDateTime written = CorvuIO::FileGetLastWriteTime(source); written != Corvu::odtZero)
        CorvuIO::FileSetLastWriteTime(target, written);
    SetCurrent(blocks);
    return true;
}

void CDlgRun::RunAndCatch(CString& message, TStatus& status)
{
    try {
        Run();
        status = stDone;
    } catch (const CExcBreak&) {
        message = AfxLibString(m_bQuietCancel ? IDS_LIB_NO_MESSAGE : IDS_LIB_CANCELLED);
        status = stCancelled;
    }
}

void CDlgRun::Run2()
{
    CorvuThread::StaticStringBufferStorageA.PurgeFinishedThreads();
    CorvuThread::StaticStringBufferStorageW.PurgeFinishedThreads();

    CString message;
    TStatus status = stFailed;
    try {
        RunAndCatch(message, status);
    } catch (...) {
        message = DescribeFailure();
    }

    // Whatever Cleanup does, the status must be published, or the dialog would never close.
    try {
        const CThread::CBreakLock undisturbed;
        Cleanup();
    } catch (const CExcBreak&) {
        // The request came too late for the job.
    } catch (...) {
        if (status == stDone) {
            status = stFailed;
            message = DescribeFailure();
        }
    }
    Corvu::Capitalize(message);

    const std::scoped_lock lock(m_sync);
    m_shared.message = message;
    m_shared.status = status;
}

} // namespace CorvuGui
