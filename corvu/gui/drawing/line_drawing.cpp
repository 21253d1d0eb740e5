#include "corvu/gui/drawing/line_drawing.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/drawing/image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace CorvuGui {

QPen CreateDottedPen(COLORREF color)
{
    QPen pen(ToQColor(color), 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    return pen;
}

QBrush CreateHalftoneBrush(COLORREF first, COLORREF second)
{
    CImageCv pattern;
    pattern.CreateHalftone(first, second);
    return pattern.MakeBrush();
}

void Draw3dLine(TDrawContext& dc, int x1, int x2, int y)
{
    const TDCStateSaver saver(dc);
    dc.SetPen(GetSysColor(TSysColor::ButtonShadow));
    dc.DrawLine({x1, y}, {x2, y});
    dc.SetPen(GetSysColor(TSysColor::ButtonHighlight));
    dc.DrawLine({x1, y + 1}, {x2, y + 1});
}

void DrawFocusRect(TDrawContext& dc, const QRect& rect, int width, COLORREF color)
{
    const TDCStateSaver saver(dc);
    dc.SetPen(CreateDottedPen(color == kAutoColor ? GetColorAutoFg(dc) : color));
    for (int inset = 0; inset < std::max(width, 1); ++inset) {
        const QRect frame = Deflated(rect, inset, inset);
        if (frame.isEmpty())
            return;
        dc.MoveTo(frame.topLeft());
        for (const QPoint corner :
             {frame.topRight(), frame.bottomRight(), frame.bottomLeft(), frame.topLeft()})
            dc.LineTo(corner);
    }
}

QPoint QuenGetOffset(QPoint from, QPoint to, int length)
{
    if (from == to)
        return {};
    const double dx = double(to.x()) - from.x();
    const double dy = double(to.y()) - from.y();
    const double distance = std::hypot(dx, dy);
    return {CorvuMath::rint(dy * length / distance), CorvuMath::rint(-dx * length / distance)};
}

void SetClipRect(TDrawContext& dc, const QRect& rect)
{
    dc.GetPainter().setClipRect(rect.isEmpty() ? QRect(0, 0, 0, 0) : rect, Qt::IntersectClip);
}

} // namespace CorvuGui
