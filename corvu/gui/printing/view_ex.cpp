#include "corvu/gui/printing/view_ex.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "corvu/gui/printing/dlg_print.h"
#include "corvu/gui/printing/print_info.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace CorvuGui {

namespace {

/// Tells that there is no printer and offers PDF instead. A yes holds for the following jobs too.
bool EnsureDestination(TPrinterSettings& printer)
{
    using enum TPrinterSettings::TDestination;
    if (printer.destination != None)
        return true;
    if (AfxMB2(MB_YESNO | MB_ICONWARNING, Corvu::LoadLibString(IDS_LIB_NO_PRINTER)) != IDYES)
        return false;
    printer.destination = GetAppPrinterSettings().destination = Pdf;
    return true;
}

} // namespace

static_assert(TViewEx::pageMaxHigh == kUnknownPageCount);

TViewEx::~TViewEx()
{
    ViewExAbortUpdate();
}

void* TViewEx::operator new(std::size_t size)
{
    return ::operator new(size);
}

void TViewEx::Destroy(TViewEx* view)
{
    // Our own destructor would be too late: the renderer works on the derived view's data.
    view->ViewExAbortUpdate();
    void* memory = dynamic_cast<void*>(view);
    view->~TViewEx();
    ::operator delete(memory);
}

void TViewEx::operator delete(void* memory)
{
    ::operator delete(memory);
}

QWidget* TViewEx::ViewExGetView()
{
    return dynamic_cast<QWidget*>(this);
}

void TViewEx::ViewExUpdate(TDrawContext& dc, const TMargin* margins, bool background)
{
    ViewExAbortUpdate();
    SetProgress({.state = Corvu::t3Undef});
    try {
        if (!RunForeground(dc, margins))
            return;
        if (!background) {
            FinalizeUpdate(ViewExUpdateBg(dc, margins));
            return;
        }
        const std::shared_ptr<const TMargin> ownMargins = margins ? margins->Clone() : nullptr;
        m_renderThread = CorvuThread::CThread::Start(
            [this, device = dc.GetDevice(), ownMargins] { ViewExUpdate2(device, ownMargins.get()); });
    } catch (...) {
        FinalizeUpdate(false);
        throw;
    }
}

bool TViewEx::RunForeground(TDrawContext& dc, const TMargin* margins)
{
    const Corvu::T3State state = ViewExUpdateFg(dc, margins);
    const int count = ViewExGetPageMax();
    if (state != Corvu::t3Undef)
        SetProgress({count, count, state == true && count > 0});
    else if (count < 1)
        FinalizeUpdate(false);
    return !ViewExHasUpdateFinished();
}

void TViewEx::ViewExUpdate2(const TDeviceInfo& device, const TMargin* margins)
{
    bool succeeded = false;
    try {
        TDrawContext dc(device);
        succeeded = ViewExUpdateBg(dc, margins);
    } catch (...) {
        // The thread has nobody to tell; a stop request and a fault alike show as a failed update.
    }
    FinalizeUpdate(succeeded);
}

void TViewEx::FinalizeUpdate(bool succeeded)
{
    const std::scoped_lock lock(m_sync);
    const int count = succeeded ? m_progress.pagesReady : 0;
    m_progress = {count, count, count > 0};
}

void TViewEx::ViewExAbortUpdate()
{
    m_renderThread.Stop();
    m_renderThread.Clear();
}

void TViewEx::ViewExWaitUpdate()
{
    m_renderThread.WaitFor();
    m_renderThread.Clear();
}

TViewEx::TProgress TViewEx::GetProgress() const
{
    const std::scoped_lock lock(m_sync);
    return m_progress;
}

void TViewEx::SetProgress(const TProgress& progress)
{
    const std::scoped_lock lock(m_sync);
    m_progress = progress;
}

void TViewEx::ViewExSetPageMax(int count)
{
    const std::scoped_lock lock(m_sync);
    m_progress.pageCount = count;
}

void TViewEx::ViewExSetPageReady(int count)
{
    const std::scoped_lock lock(m_sync);
    m_progress.pagesReady = count;
}

void TViewEx::ViewExAddPageReady(int count)
{
    const std::scoped_lock lock(m_sync);
    m_progress.pagesReady += count;
}

bool TViewEx::ViewExIsPageReady(int page) const
{
    const TProgress progress = GetProgress();
    return progress.state != Corvu::t3Undef || page < progress.pagesReady;
}

bool TViewEx::ViewExMayHavePage(int page) const
{
    const TProgress progress = GetProgress();
    return progress.state == Corvu::t3Undef || (progress.state == true && page <= progress.pageCount);
}

void TViewEx::ViewExWaitForPage(int page) const
{
    constexpr int kPollMs = 100;
    while (!ViewExIsPageReady(page))
        m_renderThread.WaitFor(kPollMs);
}

void TViewEx::ViewExDrawCross(TDrawContext& dc, const QRect& rect) const
{
    const TDCStateSaver saver(dc);
    dc.SetPen(kBlack, std::min(rect.width(), rect.height()) / 20);
    dc.DrawLine(rect.topLeft(), {RightOf(rect), BottomOf(rect)});
    dc.DrawLine({rect.left(), BottomOf(rect)}, {RightOf(rect), rect.top()});
}

void TViewEx::ViewExDrawQuestion(TDrawContext& dc, const QRect& rect) const
{
    const TDCStateSaver saver(dc);
    dc.SetFont(CreateAbsoluteFont("Times New Roman", rect.height() * 3 / 4));
    dc.SetTextColor(kBlack);
    dc.SetTextAlign(TTextAlign::Center);
    dc.TextOut(rect.left() + rect.width() / 2, rect.top() + rect.height() / 8, "?");
}

std::unique_ptr<TDrawContext> TViewEx::ViewExCreateDC(QPainter& output, const TDeviceInfo& printer,
                                                      const QRect& target) const
{
    QRectF area = target;
    if (m_previewDC) {
        const QSizeF inches(double(printer.size.width()) / printer.dpiX,
                            double(printer.size.height()) / printer.dpiY);
        area.setSize(inches.scaled(area.size(), Qt::KeepAspectRatio));
    }
    TDeviceInfo device = printer;
    device.printing = true;
    return std::make_unique<TDrawContext>(output, device, area);
}

bool TViewEx::ViewExPreparePrinting(TPrintInfo& info, TMargin* margins, std::unique_ptr<CDlgPrint> dialog)
{
    info.dialog = dialog ? std::move(dialog) : std::make_unique<CDlgPrint>(false);
    info.dialog->m_pViewEx = this;
    info.dialog->m_pMargin = margins;
    info.title = info.dialog->m_strTitle;
    if (const QWidget* view = ViewExGetView(); view && info.title.IsEmpty())
        info.title = ToCString(view->window()->windowTitle());

    if (info.mode == TPrintInfo::TMode::WithDialog && info.dialog->DoModal() != IDOK)
        return false;
    if (info.mode == TPrintInfo::TMode::Direct && !EnsureDestination(info.GetSettings().printer))
        return false;
    info.dialog->Finalize();
    return true;
}

bool TViewEx::ViewExPreparePrinting(TPrintInfo& info, TMargin* margins)
{
    return ViewExPreparePrinting(info, margins, nullptr);
}

void TViewEx::ViewExOnPrint(TDrawContext& dc, TPrintInfo& info)
{
    const int page = info.currentPage;
    if (!info.IsPreview())
        ViewExWaitForPage(page);

    TPrintSettings& settings = info.GetSettings();
    if (ViewExHasUpdateFinished())
        settings.maxPage = std::max(settings.minPage, ViewExGetPageMax());

    if (!ViewExIsPageReady(page))
        ViewExDrawQuestion(dc, info.drawRect);
    else if (ViewExMayHavePage(page))
        ViewExPrintPage(dc, page);
    else
        info.continuePrinting = false;

    if (page >= settings.maxPage)
        info.continuePrinting = false;
}

void TViewEx::ViewExPrintPage(TDrawContext&, int) {}

Corvu::T3State TViewEx::ViewExUpdateFg(TDrawContext&, const TMargin*)
{
    return false;
}

bool TViewEx::ViewExUpdateBg(TDrawContext&, const TMargin*)
{
    return false;
}

} // namespace CorvuGui
