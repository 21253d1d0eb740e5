#pragma once

#include "corvu/foundation/text/tri_state.h"
#include "corvu/foundation/threads/thread.h"

#include <QRect>

#include <memory>
#include <mutex>
#include <new>

class QPainter;
class QWidget;

namespace CorvuGui {

class CDlgPrint;
class TDrawContext;
class TMargin;
struct TDeviceInfo;
struct TPrintInfo;

/// A view's pages: laid out once for a print run (the update), at once or partly on a render thread, and
/// then drawn one by one on request.
///
/// Deleting a view stops its render thread before any destructor runs. A view that has a background part
/// and is not destroyed by `delete` must call ViewExAbortUpdate first thing in its own destructor.
class TViewEx
{
public:
    /// How the print dialog offers "Selection".
    enum TSelButtonState { sbHidden, sbDisabled, sbEnabled };

    /// The page count that stands for "unknown".
    static constexpr int pageMaxHigh = 32767;

    TViewEx() = default;
    virtual ~TViewEx();
    TViewEx(const TViewEx&) = delete;
    TViewEx& operator=(const TViewEx&) = delete;

    static void* operator new(std::size_t size);
    // As a call, GCC would mistake this for freeing the middle of the derived view.
    [[gnu::always_inline]] static void operator delete(TViewEx* view, std::destroying_delete_t)
    {
        Destroy(view);
    }
    /// Only frees the memory of a view whose constructor threw.
    static void operator delete(void* memory);

    /// The widget that this object is; null when it is none.
    QWidget* ViewExGetView();

    /// Lays out the pages for the context's device; the margins may be null. Both may go away as soon as
    /// this returns. An exception ends the update as failed, and passes on unless the thread met it.
    void ViewExUpdate(TDrawContext& dc, const TMargin* margins, bool background);
    /// Stops the render thread at its next cancellation point and waits for that.
    void ViewExAbortUpdate();
    void ViewExWaitUpdate();

    // For the two parts of the update.
    void ViewExSetPageMax(int count);
    void ViewExSetPageReady(int count);
    void ViewExAddPageReady(int count);

    bool ViewExHasUpdateFinished() const { return GetProgress().state != Corvu::t3Undef; }
    bool ViewExHasUpdateSucceeded() const { return GetProgress().state == true; }
    bool ViewExHasUpdateFailed() const { return GetProgress().state == false; }
    int ViewExGetPageMax() const { return GetProgress().pageCount; }
    /// While the update runs, only pages below the ready counter are; afterwards every page is.
    bool ViewExIsPageReady(int page) const;
    /// False once the update has failed or has ended with fewer pages.
    bool ViewExMayHavePage(int page) const;
    void ViewExWaitForPage(int page) const;

    /// Shows that there are no pages.
    virtual void ViewExDrawCross(TDrawContext& dc, const QRect& rect) const;
    /// Shows that a page is not ready yet.
    virtual void ViewExDrawQuestion(TDrawContext& dc, const QRect& rect) const;

    /// A context that measures like the printer and shows its page in the target rectangle of the output.
    virtual std::unique_ptr<TDrawContext> ViewExCreateDC(QPainter& output, const TDeviceInfo& printer,
                                                         const QRect& target) const;

    /// Gives the job its dialog (a CDlgPrint when null) and shows it if the job asks for that. The margins
    /// may be null. Returns false when nothing is to be printed. A direct job without a printer
    /// says so and offers a PDF file instead.
    virtual bool ViewExPreparePrinting(TPrintInfo& info, TMargin* margins, std::unique_ptr<CDlgPrint> dialog);
    /// The same with the library's own dialog.
    bool ViewExPreparePrinting(TPrintInfo& info, TMargin* margins);

    /// Draws the job's current page, waiting for it unless in a preview, and ends the job after the last.
    virtual void ViewExOnPrint(TDrawContext& dc, TPrintInfo& info);
    /// Draws a page, counted from 1. Always runs on the user-interface thread.
    virtual void ViewExPrintPage(TDrawContext& dc, int page);

    virtual TSelButtonState ViewExSelectionState() const { return sbHidden; }

protected:
    /// Sets the page count and settles the update (true or false), or leaves the pages to the background
    /// part (t3Undef). The default fails.
    virtual Corvu::T3State ViewExUpdateFg(TDrawContext& dc, const TMargin* margins);
    /// Makes the pages, counting them as they get ready; the count it reaches is the final page count.
    /// The context only measures. What ViewExPrintPage reads of its results must be guarded.
    virtual bool ViewExUpdateBg(TDrawContext& dc, const TMargin* margins);

    /// Guards the counters, and may guard the renderer's own data too.
    std::recursive_mutex& ViewExGetSyncObject() const { return m_sync; }

    /// Whether ViewExCreateDC keeps the page's proportions, or stretches it over the whole target.
    bool m_previewDC = true;

private:
    struct TProgress
    {
        int pageCount = 0;
        int pagesReady = 0;
        /// Undefined while an update runs.
        Corvu::T3State state = false;
    };

    static void Destroy(TViewEx* view);
    TProgress GetProgress() const;
    void SetProgress(const TProgress& progress);
    /// Returns whether pages are left to the background part.
    bool RunForeground(TDrawContext& dc, const TMargin* margins);
    void ViewExUpdate2(const TDeviceInfo& device, const TMargin* margins);
    void FinalizeUpdate(bool succeeded);

    mutable std::recursive_mutex m_sync;
    CorvuThread::CThread m_renderThread;
    TProgress m_progress;
};

} // namespace CorvuGui
