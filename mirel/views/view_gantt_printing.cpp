// How the Gantt chart is spread over a grid of pages.

#include "mirel/views/view_gantt.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/views/gantt_layout.h"
#include "mirel/views/margin_gantt.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

/// From the page number to the map, in lines of text.
constexpr int kMapDistance = 5;

TTime DivideRoundingUp(TTime dividend, TTime divisor)
{
    return (dividend + divisor - 1) / divisor;
}

} // namespace

int CViewGantt::GetPageMapHeight(TDrawContext& dc, TDDSmart&, const TMargin& margins)
{
    const auto& grid = dynamic_cast<const TMarginGantt&>(margins);
    m_pages.columns = grid.m_pagesPerRow;
    m_pages.rows = grid.m_pagesPerColumn;
    m_pages.doNotSplit = grid.m_doNotSplit;

    const int longSide = GetFontHeight(&dc, &GetPrintFont()) / 2;
    const double aspect = double(GetPageRect().width()) / GetPageRect().height();
    m_pages.mapCell =
        aspect > 1 ? QSize(longSide, int(longSide / aspect)) : QSize(int(aspect * longSide), longSide);
    return m_pages.IsSinglePage() ? 0 : std::max(m_pages.mapCell.height() * m_pages.rows, GetTitleHeight());
}

int CViewGantt::CountPages(TDrawContext& dc, TDDSmart& drawData, const TMargin&)
{
    auto& layout = static_cast<TDDGantt&>(drawData);
    const QSize body = GetPageBodyRect().size();

    const int highestScale = std::min(2 * GetFontHeight(&dc, &GetPrintFont()),
                                      body.height() * m_pages.rows / std::max(GetRowUnits(), 1));
    if (highestScale < 1 ||
        !layout.FitScale(1, highestScale, body.height(), m_pages.rows, m_pages.doNotSplit))
        return kNoPages;
    m_pages.rows = layout.m_pageCount;

    m_pages.timePerColumn = DivideRoundingUp(m_layoutLength, m_pages.columns);
    layout.m_horizontalScale = body.width() / double(m_pages.timePerColumn);
    if (layout.m_horizontalScale < 1)
        return kNoPages;

    // A short schedule is not stretched out of proportion, and may then need fewer pages.
    if (const int widest = int(layout.m_verticalScale * 2); layout.m_horizontalScale > widest) {
        layout.m_horizontalScale = widest;
        m_pages.timePerColumn = body.width() / widest;
        m_pages.columns = int(DivideRoundingUp(m_layoutLength, m_pages.timePerColumn));
    }
    layout.ComputeRulerSteps(dc, m_layoutLength);
    return m_pages.columns * m_pages.rows;
}

void CViewGantt::DrawPageMap(TDrawContext& dc, TDDSmart& drawData)
{
    // The strips and the body, which are drawn next, show this part of the chart.
    const QPoint cell((GetCurrentPage() - 1) % m_pages.columns, (GetCurrentPage() - 1) / m_pages.columns);
    auto& layout = static_cast<TDDGantt&>(drawData);
    layout.m_pageRow = cell.y();
    layout.m_firstTime = cell.x() * m_pages.timePerColumn;
    layout.m_lastTime = layout.m_firstTime + m_pages.timePerColumn;

    if (!m_pages.IsSinglePage()) {
        DrawPageNumber(dc);
        DrawPageGrid(dc, cell);
    }
}

void CViewGantt::DrawPageGrid(TDrawContext& dc, QPoint currentCell) const
{
    const QRect page = GetPageRect();
    const QSize cell = m_pages.mapCell;
    const QPoint origin(page.left() + page.width() / 2 + kMapDistance * dc.GetTextHeight(),
                        BottomOf(page) + (GetPageMapBandHeight() - cell.height() * m_pages.rows) / 2);
    const auto cornerOf = [&](int column, int row) {
        return origin + QPoint(column * cell.width(), row * cell.height());
    };

    const TDCStateSaver saver(dc);
    dc.SetPen(kBlack);
    for (int column = 0; column <= m_pages.columns; ++column)
        dc.DrawLine(cornerOf(column, 0), cornerOf(column, m_pages.rows));
    for (int row = 0; row <= m_pages.rows; ++row)
        dc.DrawLine(cornerOf(0, row), cornerOf(m_pages.columns, row));
    dc.FillRect(QRect(cornerOf(currentCell.x(), currentCell.y()), cell), kBlack);
}
