// How a tree is laid out and drawn, on screen and on paper.

#include "mirel/views/view_tree.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/drawing_helpers.h"

#include <algorithm>

using namespace CorvuGui;

namespace {

// On screen, in pixels.
constexpr int kSideMargin = 15;
constexpr int kColumnOffset = 75;
constexpr int kLevelIndent = 30;
constexpr int kRowPadding = 10;
constexpr int kExpandBoxCenter = 15;
constexpr int kExpandBoxRoom = 30;

constexpr int kTitlePadding = 6;
constexpr double kMaxStretch = 2;
constexpr double kHeaderLines = 1.5;
constexpr double kTopLevelFontScale = 1.3;

// On paper.
constexpr double kLineSpacing = 1.2;
constexpr double kCellInsetShare = 0.05;
constexpr int kIndentsPerFirstColumn = 5;
constexpr int kInsetsPerFirstColumn = 30;
constexpr COLORREF kGroupColor = RGB(240, 240, 240);

/// A ridge around a top-level cell and a groove around a child's. Returns the room inside, which holds a
/// line of text and a tile's border.
QRect DrawCellFrame(TDrawContext& dc, const QRect& rect, bool topLevel)
{
    const COLORREF light = GetSysColor(topLevel ? TSysColor::ButtonHighlight : TSysColor::ButtonShadow);
    const COLORREF dark = GetSysColor(topLevel ? TSysColor::ButtonShadow : TSysColor::ButtonHighlight);
    dc.FillRect(rect, GetSysColor(TSysColor::ButtonFace));
    dc.Draw3dRect(rect, light, dark);
    dc.Draw3dRect(Deflated(rect, 1, 1), dark, light);
    return Deflated(rect, 2, 2);
}

/// A number that is cut at its ends reads as another number. The font keeps at least half its size.
void ShrinkFontToFit(TDrawContext& dc, const char* text, int width)
{
    QFont font = dc.GetFont();
    const int smallest = (font.pixelSize() + 1) / 2;
    for (int needed; (needed = dc.GetTextExtent(text).width()) > width && font.pixelSize() > smallest;) {
        font.setPixelSize(std::max(font.pixelSize() * width / std::max(needed, 1), smallest));
        dc.SetFont(font);
    }
}

int GetMiddleY(const QRect& rect)
{
    return rect.top() + rect.height() / 2;
}

} // namespace

std::unique_ptr<CViewSmart::TDDSmart> CViewTree::CreateDrawData(bool printer)
{
    return std::make_unique<TDDTree>(printer);
}

QFont CViewTree::CreateCellFont(const TDrawContext& dc, const TCell& cell) const
{
    return App().CreateUserFont(&dc, cell.topLevel ? kTopLevelFontScale : 1, cell.column == 0);
}

void CViewTree::PrepareCellDC(TDrawContext& dc, const TCell& cell) const
{
    dc.SetTextAlign(cell.column == 0 ? TTextAlign::Left : TTextAlign::Center);
    dc.SetTextColor(dc.IsPrinting() ? kBlack : GetSysColor(TSysColor::ButtonText));
}

void CViewTree::DrawCell(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    const CString text = cell.object != 0 ? GetCellText(cell) : m_columns[cell.column].title;
    ShrinkFontToFit(dc, text, rect.width());
    TextInRect(dc, rect, text);
}

void CViewTree::DrawColumnHeader(TDrawContext& dc, const QRect& rect, int column) const
{
    TextInRect(dc, rect, m_columns[column].title);
}

bool CViewTree::IsCellShown(const TCell&) const
{
    return true;
}

CString CViewTree::GetCellText(const TCell&) const
{
    return {};
}

CViewTree::ESpan CViewTree::GetCellSpan(const TCell&) const
{
    return ESpan::Ends;
}

std::optional<int> CViewTree::NextCell(TCell& cell) const
{
    const int lastColumn = int(m_columns.size()) - 1;
    do {
        if (cell.column >= lastColumn)
            return std::nullopt;
        ++cell.column;
    } while (GetCellSpan(cell) == ESpan::NoCell);

    const int firstColumn = cell.column;
    while (cell.column < lastColumn && GetCellSpan(cell) != ESpan::Ends)
        ++cell.column;
    return firstColumn;
}

int CViewTree::ComputeColumnEdges(TDrawContext& dc, int available, int offset, TDDTree& layout) const
{
    const QFont titleFont = App().CreateDialogFont(&dc);
    const QFont courier = CreateCourierFont(&dc);
    layout.columnEdges.clear();
    int total = 0;
    for (const TColumn& column : m_columns) {
        total += std::max(GetFontSize(&dc, &titleFont, column.title).width() + kTitlePadding,
                          GetFontSize(&dc, &courier, std::string(column.width, 'W').c_str()).width());
        layout.columnEdges.push_back(total);
    }

    const double stretch = std::clamp(double(available - offset) / std::max(total, 1), 1.0, kMaxStretch);
    const int stretched = int(total * stretch);
    if (m_namesTakeThePaperRoom && dc.IsPrinting()) {
        // Paper cannot be widened to show more of a name, as a window can.
        const int room = stretched - total;
        for (int& edge : layout.columnEdges)
            edge += room + offset;
        return stretched;
    }
    for (int& edge : layout.columnEdges)
        edge = int(edge * stretch) + offset;
    return stretched;
}

int CViewTree::GetRowHeight(TDrawContext& dc, bool topLevel) const
{
    int height = 0;
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        const QFont font = CreateCellFont(dc, {.topLevel = topLevel, .column = column});
        height = std::max(height, GetFontHeight(&dc, &font));
    }
    return height;
}

QSize CViewTree::GetExtent(TDrawContext& dc, TDDSmart& layout)
{
    if (m_columns.empty())
        return {1, 1};
    auto& tree = static_cast<TDDTree&>(layout);
    ComputeColumnEdges(dc, GetClientSize().width() - kSideMargin, kColumnOffset, tree);
    tree.topLevelHeight = GetRowHeight(dc, true) + kRowPadding;
    tree.childHeight = GetRowHeight(dc, false) + kRowPadding;

    const int width = tree.columnEdges.back() + kSideMargin;
    int y = 0;
    for (TElement& row : m_rows) {
        const bool shown = m_flat || row.IsTopLevel() || m_rows[row.parent].expanded;
        const int left = m_flat ? 0 : row.IsTopLevel() ? kLevelIndent : 2 * kLevelIndent;
        row.rect = shown ? RectFromEdges(left, y, width, y + tree.GetHeightOf(row)) : QRect();
        y += row.rect.height();
    }
    return {width, y};
}

QRect CViewTree::GetBodyRect(TDrawContext& dc, const QRect& outer, TDDSmart&)
{
    const QFont font = App().CreateDialogFont(&dc);
    return outer.adjusted(0, CorvuMath::rint(GetFontHeight(&dc, &font) * kHeaderLines), 0, 0);
}

QRect CViewTree::GetExpandBox(int row) const
{
    const QRect& rect = m_rows.at(row).rect;
    if (m_flat || rect.isEmpty())
        return {};
    // An odd side leaves a middle pixel for the lines.
    const int side = std::min(rect.height(), kExpandBoxRoom) / 2 | 1;
    return {kExpandBoxCenter - side / 2, GetMiddleY(rect) - side / 2, side, side};
}

void CViewTree::DrawHeader(int strip, TDrawContext& dc, QSize size, TDDSmart& layout)
{
    if (strip != kStripTop)
        return;
    const TDCStateSaver saver(dc);
    dc.SetFont(App().CreateDialogFont(&dc));
    dc.SetTextAlign(TTextAlign::Center);

    const std::vector<int>& edges = static_cast<TDDTree&>(layout).columnEdges;
    int left = layout.IsPrinter() ? 0 : kSideMargin;
    for (int column = 0; column < std::min(std::ssize(edges), std::ssize(m_columns)); ++column) {
        const int right = edges[column];
        DrawColumnHeader(dc, RectFromEdges(left, 0, right, size.height()), column);
        if (!layout.IsPrinter()) {
            dc.FillRect(QRect(right - 1, 0, 1, size.height()), GetSysColor(TSysColor::ButtonHighlight));
            dc.FillRect(QRect(right + 1, 0, 1, size.height()), GetSysColor(TSysColor::ButtonShadow));
        }
        left = right;
    }
}

void CViewTree::DrawBody(TDrawContext& dc, QSize, TDDSmart& layout)
{
    const auto& tree = static_cast<TDDTree&>(layout);
    const TDCStateSaver saver(dc);
    if (layout.IsPrinter()) {
        DrawPage(dc, tree);
        return;
    }

    dc.SetPen(GetGuideColor());
    dc.SetBrush(QBrush());
    const QRect exposed = dc.GetClipBox();
    for (int row = 0; row < std::ssize(m_rows) && m_rows[row].rect.top() <= exposed.bottom(); ++row) {
        if (!m_rows[row].rect.isEmpty() && m_rows[row].rect.bottom() >= exposed.top())
            DrawRow(dc, row, tree);
    }
}

void CViewTree::DrawRow(TDrawContext& dc, int row, const TDDTree& layout) const
{
    const TElement& element = m_rows[row];
    const QRect& rect = element.rect;
    if (!m_flat)
        DrawTreeLines(dc, row);
    if (element.selected)
        dc.FillRect(rect, GetGuideColor());

    bool needsConnector = !m_flat && !element.selected;
    TCell cell{element.IsTopLevel(), element.object};
    while (const std::optional<int> first = NextCell(cell)) {
        const int left = *first == 0 ? rect.left() + kSideMargin : layout.columnEdges[*first - 1];
        const QRect frame = RectFromEdges(left, rect.top(), layout.columnEdges[cell.column], BottomOf(rect))
                                .adjusted(1, 2, -2, -2);
        if (std::exchange(needsConnector, false))
            dc.DrawLine({rect.left(), GetMiddleY(rect)}, {frame.left(), GetMiddleY(rect)});
        DrawCellContent(dc, DrawCellFrame(dc, frame, cell.topLevel), cell);
    }
}

void CViewTree::DrawTreeLines(TDrawContext& dc, int row) const
{
    const TElement& element = m_rows[row];
    const QRect box = GetExpandBox(row);
    const QPoint middle(kExpandBoxCenter, GetMiddleY(element.rect));
    const QPoint rowStart(element.rect.left() + kSideMargin, middle.y());
    const QPoint rowBottom(middle.x(), BottomOf(element.rect));
    const bool childFollows = IsChildRow(row + 1);

    if (!element.IsTopLevel()) {
        dc.DrawLine(middle, rowStart);
        dc.DrawLine({middle.x(), element.rect.top()}, childFollows ? rowBottom : middle);
        return;
    }
    dc.DrawRect(box);
    dc.DrawLine({RightOf(box), middle.y()}, rowStart);
    if (!childFollows)
        return;
    const QRect sign = Deflated(box, 2, 2);
    dc.DrawLine({sign.left(), middle.y()}, {RightOf(sign), middle.y()});
    if (element.expanded)
        dc.DrawLine({middle.x(), BottomOf(box)}, rowBottom);
    else
        dc.DrawLine({middle.x(), sign.top()}, {middle.x(), BottomOf(sign)});
}

void CViewTree::DrawCellContent(TDrawContext& dc, const QRect& rect, const TCell& cell) const
{
    if (!IsCellShown(cell))
        return;
    dc.SetFont(CreateCellFont(dc, cell));
    PrepareCellDC(dc, cell);
    DrawCell(dc, rect, cell);
}

int CViewTree::CountPages(TDrawContext& dc, TDDSmart& layout, const TMargin&)
{
    auto& tree = static_cast<TDDTree&>(layout);
    const int pageWidth = GetPageRect().width();
    if (m_columns.empty() || ComputeColumnEdges(dc, pageWidth, 0, tree) > pageWidth)
        return kNoPages;
    tree.topLevelHeight = int(GetRowHeight(dc, true) * kLineSpacing);
    tree.childHeight = int(GetRowHeight(dc, false) * kLineSpacing);
    BreakIntoPages(tree, GetPageBodyRect().height());
    return int(m_pageStarts.size()) - 1;
}

void CViewTree::BreakIntoPages(const TDDTree& layout, int pageHeight)
{
    m_pageStarts = {0};
    int groupStart = 0;
    int used = 0;
    for (int row = 0; row < std::ssize(m_rows);) {
        if (m_rows[row].IsTopLevel())
            groupStart = row;
        used += layout.GetHeightOf(m_rows[row]);
        if (used <= pageHeight || row == m_pageStarts.back()) {
            ++row;
            continue;
        }
        // The group moves to the next page as a whole, unless it heads this one already.
        if (groupStart > m_pageStarts.back())
            row = groupStart;
        m_pageStarts.push_back(row);
        used = 0;
    }
    m_pageStarts.push_back(int(m_rows.size()));
}

int CViewTree::GetPageMapHeight(TDrawContext&, TDDSmart&, const TMargin&)
{
    return GetTitleHeight();
}

void CViewTree::DrawPageMap(TDrawContext& dc, TDDSmart&)
{
    DrawPageNumber(dc);
}

void CViewTree::DrawPage(TDrawContext& dc, const TDDTree& layout) const
{
    const int page = GetCurrentPage();
    if (page < 1 || page >= std::ssize(m_pageStarts))
        return;
    const std::vector<int>& edges = layout.columnEdges;
    const int indent = edges.front() / kIndentsPerFirstColumn;
    const int inset = edges.front() / kInsetsPerFirstColumn;

    int y = 0;
    for (int row = m_pageStarts[page - 1]; row < m_pageStarts[page]; ++row) {
        const TElement& element = m_rows.at(row);
        const int height = layout.GetHeightOf(element);
        if (!m_flat && element.IsTopLevel())
            dc.FillRect(QRect(0, y, edges.back(), height), kGroupColor);

        TCell cell{element.IsTopLevel(), element.object};
        while (const std::optional<int> first = NextCell(cell)) {
            const int left = *first > 0 ? edges[*first - 1] : cell.topLevel ? 0 : indent;
            const QRect rect = RectFromEdges(left, y, edges[cell.column], y + height);
            DrawCellContent(dc, Deflated(rect, inset, int(height * kCellInsetShare)), cell);
        }
        y += height;
    }
}
