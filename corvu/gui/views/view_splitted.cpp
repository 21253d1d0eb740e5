#include "corvu/gui/views/view_splitted.h"

#include "corvu/gui/views/wnd_cv_splitter.h"

#include <QFrame>
#include <QStyle>

#include <algorithm>

namespace CorvuGui {

namespace {

constexpr int kLeastFirstPosition = 150;
constexpr int kTopLineHeight = 2;

} // namespace

CViewSplitted::CViewSplitted(TDialogForm form, QWidget* parent)
    : CViewCv(form, parent), m_rightReserve(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{}

void CViewSplitted::OnInit()
{
    m_splitter = new CWndCvSplitter(*this);
    auto* line = new QFrame(this);
    line->setFrameStyle(int{QFrame::HLine} | QFrame::Sunken);
    m_topLine = line;
}

void CViewSplitted::OnResize()
{
    if (m_splitterPos == 0)
        m_splitterPos = std::max(kLeastFirstPosition, width() / 4);
    m_splitterPos =
        std::min(std::max(m_splitterPos, m_minLeftWidth), width() - m_rightReserve - m_splitterWidth);
    m_topLine->setGeometry(0, m_paneTop - kTopLineHeight, width(), kTopLineHeight);
    m_splitter->setGeometry(m_splitterPos, m_paneTop, m_splitterWidth, height() - m_paneTop);
}

void CViewSplitted::Fit()
{
    if (!m_splitEnabled)
        return;
    m_splitterPos = GetFitWidth();
    Resize();
}

void CViewSplitted::Split()
{
    if (!m_splitEnabled || !m_splitter)
        return;
    // At 0 the bar would jump back to its first position.
    m_splitterPos = std::max(m_splitter->x(), 1);
    Resize();
}

} // namespace CorvuGui
