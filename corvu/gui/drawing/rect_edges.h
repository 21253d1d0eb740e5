#pragma once

#include <QRect>

// All drawing code thinks of a rectangle as ending before its right and bottom edges, so that neighbours
// share an edge. QRect::right() and bottom() are one less; use these instead. None of them normalises:
// an inverted rectangle stays inverted, counts as empty and draws nothing.

namespace CorvuGui {

constexpr QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

constexpr int RightOf(const QRect& rect)
{
    return rect.right() + 1;
}

constexpr int BottomOf(const QRect& rect)
{
    return rect.bottom() + 1;
}

/// The rectangle with every edge moved inwards; negative amounts enlarge it.
constexpr QRect Deflated(const QRect& rect, int dx, int dy)
{
    return rect.adjusted(dx, dy, -dx, -dy);
}

/// Moves the rectangle, keeping its size, to the middle of the other one.
constexpr void CenterRectOnRect(QRect& rect, const QRect& on)
{
    rect.moveTo(on.left() + (on.width() - rect.width()) / 2, on.top() + (on.height() - rect.height()) / 2);
}

} // namespace CorvuGui
