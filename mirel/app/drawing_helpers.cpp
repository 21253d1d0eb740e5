#include "mirel/app/drawing_helpers.h"

#include "corvu/gui/drawing/line_drawing.h"

#include <algorithm>

using namespace CorvuGui;

COLORREF GetGuideColor()
{
    const COLORREF ground = GetSysColor(TSysColor::ButtonFace);
    const COLORREF text = GetSysColor(TSysColor::ButtonText);
    return GetColorGray(ground) < GetColorGray(text) ? GetColorMean(ground, text, 1.0 / 3)
                                                     : GetSysColor(TSysColor::ButtonShadow);
}

void FillHalftone(TDrawContext& dc, const QRect& rect)
{
    dc.FillRect(rect, CreateHalftoneBrush());
}

void DrawCheckBox(TDrawContext& dc, const QRect& rect, bool ticked)
{
    const TDCStateSaver saver(dc);
    const int penWidth = std::max(rect.width() / 16, 2);
    dc.SetPen(GetColorAutoFg(dc), penWidth);

    QRect inner;
    if (dc.IsPrinting()) {
        dc.SetBrush(QBrush());
        dc.DrawRect(rect);
        inner = Deflated(rect, 2 * penWidth, 2 * penWidth);
    } else {
        dc.Draw3dRect(rect, GetSysColor(TSysColor::ButtonShadow), GetSysColor(TSysColor::ButtonHighlight));
        dc.Draw3dRect(Deflated(rect, 1, 1), kBlack, GetSysColor(TSysColor::ButtonFace));
        inner = Deflated(rect, 2, 2);
        dc.FillRect(inner, GetSysColor(TSysColor::Window));
    }

    const QRect cross = Deflated(inner, penWidth, penWidth);
    if (ticked && !cross.isEmpty()) {
        dc.DrawLine(cross.topLeft(), cross.bottomRight());
        dc.DrawLine(cross.bottomLeft(), cross.topRight());
    }
}
