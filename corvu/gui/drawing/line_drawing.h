#pragma once

#include "corvu/gui/drawing/draw_context.h"

namespace CorvuGui {

/// A thin pen that sets every other pixel.
QPen CreateDottedPen(COLORREF color);
/// A checkerboard of single pixels; kAutoColor gives the palette's highlight and face colours.
QBrush CreateHalftoneBrush(COLORREF first = kAutoColor, COLORREF second = kAutoColor);

/// An etched horizontal line on the rows y and y + 1.
void Draw3dLine(TDrawContext& dc, int x1, int x2, int y);
/// `width` dotted frames, the outermost just inside the rectangle.
void DrawFocusRect(TDrawContext& dc, const QRect& rect, int width = 1, COLORREF color = kAutoColor);

/// A line from the current point that is solid at any pen width and colour.
inline void QuenLineTo(TDrawContext& dc, QPoint point)
{
    dc.LineTo(point);
}

inline void QuenLineTo(TDrawContext& dc, int x, int y)
{
    dc.LineTo(x, y);
}

/// The vector of that length at a right angle to the way between the points; (0, 0) if they are equal.
QPoint QuenGetOffset(QPoint from, QPoint to, int length);

/// Narrows the clip to the rectangle, until the enclosing TDCStateSaver closes or the context ends.
void SetClipRect(TDrawContext& dc, const QRect& rect);

} // namespace CorvuGui
