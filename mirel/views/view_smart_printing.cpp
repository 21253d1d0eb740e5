// What all printed pages share: the title, the band below, and the places of the strips and the body.

#include "mirel/views/view_smart.h"

#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "corvu/gui/printing/dlg_print.h"

using namespace CorvuGui;

namespace {

constexpr int kTitleLines = 3;

} // namespace

bool CViewSmart::OnPreparePrinting(TPrintInfo& info)
{
    SetMargin(&GetDocTemplate().GetMargin());
    return ViewExPreparePrinting(info, GetMargin(), GetDocTemplate().CreatePrintDialog(false));
}

int CViewSmart::GetPageMapHeight(TDrawContext&, TDDSmart&, const TMargin&)
{
    return 0;
}

int CViewSmart::CountPages(TDrawContext&, TDDSmart&, const TMargin&)
{
    return 1;
}

Corvu::T3State CViewSmart::ViewExUpdateFg(TDrawContext& dc, const TMargin* margins)
{
    if (!m_printLayout)
        m_printLayout = CreateDrawData(true);
    const TMargin& pageSetup = margins ? *margins : GetDocTemplate().GetMargin();
    m_pageCount = kNoPages;
    m_printFont = CreateCourierFont(&dc);
    m_pageRect = pageSetup.ComputeRect(dc);
    if (m_pageRect.isEmpty())
        return false;

    m_titleHeight = kTitleLines * GetFontHeight(&dc, &m_printFont);
    m_pageMapHeight = GetPageMapHeight(dc, *m_printLayout, pageSetup);
    m_pageRect.adjust(0, m_titleHeight, 0, -m_pageMapHeight);
    m_pageBodyRect = GetBodyRect(dc, m_pageRect, *m_printLayout);
    if (!m_pageBodyRect.isEmpty())
        m_pageCount = CountPages(dc, *m_printLayout, pageSetup);
    ViewExSetPageMax(m_pageCount);
    return m_pageCount > 0;
}

void CViewSmart::ViewExPrintPage(TDrawContext& dc, int page)
{
    if (page < 1 || page > m_pageCount)
        return;
    m_currentPage = page;
    dc.SetTextColor(kBlack);
    PrintTitleAndMap(dc);

    for (const EStrip strip : kHeaderStrips) {
        if (const QRect rect = GetHeaderRect(m_pageRect, m_pageBodyRect, strip, true); !rect.isEmpty()) {
            const TDCStateSaver saver(dc);
            dc.SetOrigin(rect.topLeft());
            DrawHeader(strip, dc, rect.size(), *m_printLayout);
        }
    }
    const TDCStateSaver saver(dc);
    dc.SetOrigin(m_pageBodyRect.topLeft());
    DrawBody(dc, m_pageBodyRect.size(), *m_printLayout);
}

void CViewSmart::PrintTitleAndMap(TDrawContext& dc)
{
    const TDCStateSaver saver(dc);
    dc.SetFont(m_printFont);
    dc.SetTextAlign(TTextAlign::Center);
    dc.TextOut(m_pageRect.left() + m_pageRect.width() / 2, m_pageRect.top() - m_titleHeight,
               m_frame.GetWindowText());
    DrawPageMap(dc, *m_printLayout);
}

void CViewSmart::DrawPageNumber(TDrawContext& dc) const
{
    dc.SetTextAlign(TTextAlign::Center);
    dc.TextOut(m_pageRect.left() + m_pageRect.width() / 2,
               BottomOf(m_pageRect) + (m_pageMapHeight - dc.GetTextHeight()) / 2,
               QString::number(m_currentPage));
}
