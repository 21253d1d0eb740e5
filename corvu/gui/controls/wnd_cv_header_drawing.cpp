// How a CWndCvHeader looks.

#include "corvu/gui/controls/wnd_cv_header.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/drawing/line_drawing.h"

#include <QPainter>

#include <algorithm>

namespace CorvuGui {

namespace {

/// Makes a triangle equilateral.
constexpr double kHalfBasePerHeight = 0.577;
constexpr int kSmallestTriangle = 3;

/// The apex, then the left and the right end of the base.
QPolygon MakeTriangle(int centre, int top, int height, bool up)
{
    const int halfBase = CorvuMath::rint(height * kHalfBasePerHeight);
    const int base = up ? top + height : top;
    return {{centre, up ? top : top + height}, {centre - halfBase, base}, {centre + halfBase, base}};
}

} // namespace

void CWndCvHeader::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    TDrawContext dc(painter);
    SetClipRect(dc, contentsRect());
    dc.FillRect(contentsRect(), GetSysColor(TSysColor::ButtonFace));
    for (int index = 0; index < GetColumnCount(); ++index) {
        if (const QRect cell = GetCell(index); cell.intersects(contentsRect()))
            DrawColumn(dc, index, cell);
    }
}

void CWndCvHeader::DrawColumn(TDrawContext& dc, int index, const QRect& cell) const
{
    const TDCStateSaver saver(dc);
    SetClipRect(dc, cell);
    const TColumnState& column = m_columns[index];
    COLORREF leftEdge = GetSysColor(TSysColor::ButtonHighlight);
    COLORREF rightEdge = GetSysColor(TSysColor::ButtonShadow);
    if (!column.visible && m_pressed && IsPointerIn(cell))
        std::swap(leftEdge, rightEdge);
    dc.FillRect({cell.left(), cell.top(), 1, cell.height()}, leftEdge);
    dc.FillRect({cell.right(), cell.top(), 1, cell.height()}, rightEdge);
    if (!column.visible)
        return;

    dc.SetTextAlign(TTextAlign::Center);
    dc.TextOut(cell.left() + cell.width() / 2 + 1, BottomOf(cell) - dc.GetTextHeight(), column.title);
    if (IsPointerIn(cell)) {
        for (const TButton& button : GetButtons(index))
            DrawButton(dc, column, button);
    } else if (column.rank != 0) {
        DrawRank(dc, column, cell);
    }
}

void CWndCvHeader::DrawButton(TDrawContext& dc, const TColumnState& column, const TButton& button) const
{
    const bool closes = button.kind == TButtonKind::Close;
    const bool up = button.kind == TButtonKind::Ascending;
    const bool current = !closes && column.rank != 0 && column.ascending == up;
    const bool sunken = current || (m_pressed && IsPointerIn(button.rect));
    const COLORREF light = GetSysColor(TSysColor::ButtonHighlight);
    const COLORREF shadow = GetSysColor(TSysColor::ButtonShadow);
    dc.FillRect(button.rect, current ? light : GetSysColor(TSysColor::ButtonFace));
    dc.Draw3dRect(button.rect, sunken ? shadow : light, sunken ? light : shadow);

    const QRect glyph = Deflated(button.rect, 2, 2);
    dc.SetPen(dc.GetTextColor());
    dc.SetBrush(dc.GetTextColor());
    if (closes) {
        dc.DrawLine(glyph.topLeft(), glyph.bottomRight());
        dc.DrawLine(glyph.topRight(), glyph.bottomLeft());
    } else {
        const int height = glyph.height() * 2 / 3;
        dc.DrawPolygon(MakeTriangle(glyph.center().x(), glyph.center().y() - height / 2, height, up));
    }
}

void CWndCvHeader::DrawRank(TDrawContext& dc, const TColumnState& column, const QRect& cell) const
{
    // Counting the columns keeps the sizes right when the ranks have a gap.
    const int sorted = std::ranges::count_if(m_columns, [](const auto& other) { return other.rank != 0; });
    const int notAbove =
        std::ranges::count_if(m_columns, [&](const auto& other) { return other.rank >= column.rank; });
    const int room = cell.height() - dc.GetTextHeight() - 2;
    const int height = notAbove * (room - kSmallestTriangle) / sorted + kSmallestTriangle;
    if (height < 1)
        return;

    const int centre = cell.left() + cell.width() / 2 + 1;
    const QPolygon corners = MakeTriangle(centre, cell.top() + 1 + room - height, height, column.ascending);
    const COLORREF light = GetSysColor(TSysColor::ButtonHighlight);
    const COLORREF shadow = GetSysColor(TSysColor::ButtonShadow);
    // Light edges alone would vanish on a pale face, so the hollow is shaded.
    dc.SetPen(light);
    dc.SetBrush(GetColorMean(GetSysColor(TSysColor::ButtonFace), shadow, 0.7));
    dc.DrawPolygon(corners);
    dc.SetPen(shadow);
    dc.DrawLine(corners[0], corners[1]);
    if (!column.ascending)
        dc.DrawLine(corners[1], corners[2]);
}

} // namespace CorvuGui
