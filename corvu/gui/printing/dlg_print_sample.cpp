// The print dialog's sample: having the view make its pages, and drawing the one that the slider names.

#include "corvu/gui/printing/dlg_print.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/gui/printing/page_sample.h"

#include <QSlider>

namespace CorvuGui {

namespace {

constexpr int kPollMs = 50;

/// Where a rectangle of the paper lies on the sample's sheet.
QRect MapToSheet(const QRect& rect, QSize paper, const QRect& sheet)
{
    const double scale = double(sheet.width()) / paper.width();
    return QRect(sheet.topLeft() + rect.topLeft() * scale, rect.size() * scale);
}

void DrawSchematicText(TDrawContext& dc, const QRect& rect)
{
    constexpr int kLinePitch = 6;
    constexpr int kLineHeight = 2;
    constexpr int kLinesPerParagraph = 6;
    constexpr COLORREF kInk = RGB(192, 192, 192);
    const QRect text = Deflated(rect, kLineHeight, kLineHeight);
    for (int line = 0; line < text.height() / kLinePitch; ++line) {
        const int width = (line + 1) % kLinesPerParagraph == 0 ? text.width() / 2 : text.width();
        dc.FillRect(QRect(text.left(), text.top() + line * kLinePitch, width, kLineHeight), kInk);
    }
}

} // namespace

void CDlgPrint::RedrawPage(bool changed)
{
    m_bChanged |= changed;
    if (m_bLoading)
        return;
    // Not left to the paint event, in which no message could be shown.
    if (m_bChanged)
        MakePages();
    Item(idSample).update();
}

std::unique_ptr<TDrawContext> CDlgPrint::CreateTempDC()
{
    const auto printer = m_pageSettings.printer.CreatePrinter();
    m_paperLayout = printer->pageLayout();
    return std::make_unique<TDrawContext>(TDeviceInfo::Of(*printer));
}

void CDlgPrint::MakePages()
{
    const TWaitCursor wait;
    m_bChanged = false;
    m_bPagesValid = false;
    AbortUpdate();
    SavePages();
    m_bInputFaulty = SaveInput() != 0;
    m_printerDC = CreateTempDC();
    Item<CPageSample>(idSample).SetPaperSize(m_paperLayout.fullRect().size());

    if (!m_bInputFaulty) {
        m_pWorkMargin->Load(m_pageSettings);
        m_bPagesValid = !m_pViewEx;
    }
    if (!m_bInputFaulty && m_pViewEx) {
        m_pViewEx->ViewExUpdate(*m_printerDC, m_pWorkMargin.get(), true);
        if (!m_pViewEx->ViewExHasUpdateFinished())
            m_timer.start(kPollMs);
        TakePageCount();
    }
    LoadPages();
}

void CDlgPrint::TakePageCount()
{
    m_bPagesValid = !m_pViewEx->ViewExHasUpdateFailed();
    if (m_bPagesValid)
        SetPageMax(m_pViewEx->ViewExGetPageMax());
}

void CDlgPrint::AbortUpdate()
{
    m_timer.stop();
    if (m_pViewEx)
        m_pViewEx->ViewExAbortUpdate();
}

void CDlgPrint::OnTimer()
{
    if (m_pViewEx->ViewExHasUpdateFinished()) {
        m_timer.stop();
        const int announced = m_nPageMax;
        TakePageCount();
        // A range that the user is typing is left alone unless the count calls for another.
        if (m_bPagesValid && m_nPageMax == announced)
            RedrawPage(false);
        else
            LoadPages();
    } else if (!m_bPageReady && m_nShownPage > 0 && m_pViewEx->ViewExIsPageReady(m_nShownPage)) {
        RedrawPage(false);
    }
}

void CDlgPrint::DrawSample(QPainter& painter, const QRect& sheet)
{
    if (!m_printerDC || PreDrawPage(m_pageSettings))
        return;

    const int dpi = m_printerDC->GetDpiX();
    const QSize paper = m_paperLayout.fullRectPixels(dpi).size();
    const QRect printable = m_paperLayout.paintRectPixels(dpi);
    const QRect text =
        MapToSheet(m_pWorkMargin->ComputeRect(*m_printerDC).translated(printable.topLeft()), paper, sheet);

    TDrawContext dc(painter);
    OnDrawPage(dc, TPagePart::FullPage, MapToSheet(printable, paper, sheet));
    if (!OnDrawPage(dc, TPagePart::Margins, text))
        DrawFocusRect(dc, text, 1, kBlack);
    if (!OnDrawPage(dc, TPagePart::Text, text))
        DrawSchematicText(dc, text);
}

bool CDlgPrint::PreDrawPage(const TPageSettings&)
{
    return false;
}

bool CDlgPrint::OnDrawPage(TDrawContext& dc, TPagePart part, const QRect& rect)
{
    if (!m_pViewEx)
        return false;
    if (part == TPagePart::FullPage) {
        m_fullPage = rect;
        return false;
    }
    if (part == TPagePart::Text) {
        DrawPage(dc);
        const QRect& signArea = rect.isEmpty() ? m_fullPage : rect;
        if (!m_bPagesValid)
            m_pViewEx->ViewExDrawCross(dc, signArea);
        else if (!m_bPageReady)
            m_pViewEx->ViewExDrawQuestion(dc, signArea);
    }
    return true;
}

void CDlgPrint::DrawPage(TDrawContext& sample)
{
    const int page = Item<QSlider>(idSlider).value();
    m_nShownPage = m_bPagesValid && page > 0 ? page : -1;
    if (m_nShownPage < 0)
        return;
    m_bPageReady = m_pViewEx->ViewExIsPageReady(page);
    if (!m_bPageReady || !m_pViewEx->ViewExMayHavePage(page))
        return;

    try {
        const auto dc = m_pViewEx->ViewExCreateDC(sample.GetPainter(), m_printerDC->GetDevice(), m_fullPage);
        m_pViewEx->ViewExPrintPage(*dc, page);
    } catch (const std::exception&) {
        // No box can open during a paint event; the cross tells of the fault.
        m_bPagesValid = false;
    }
}

} // namespace CorvuGui
