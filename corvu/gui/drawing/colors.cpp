#include "corvu/gui/drawing/colors.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/gui/drawing/draw_context.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace CorvuGui {

namespace {

int GetLargestChannel(COLORREF color)
{
    return std::max<int>({GetRValue(color), GetGValue(color), GetBValue(color)});
}

QPalette::ColorRole GetRole(TSysColor which)
{
    switch (which) {
    case TSysColor::Window:
    case TSysColor::Menu:
        return QPalette::Base;
    case TSysColor::WindowText:
    case TSysColor::GrayText:
        return QPalette::Text;
    case TSysColor::ButtonFace:
        return QPalette::Window;
    case TSysColor::ButtonText:
        return QPalette::WindowText;
    case TSysColor::ButtonShadow:
        return QPalette::Dark;
    case TSysColor::ButtonHighlight:
        return QPalette::Light;
    case TSysColor::DarkShadow:
        return QPalette::Shadow;
    case TSysColor::Light:
        return QPalette::Midlight;
    case TSysColor::Highlight:
        return QPalette::Highlight;
    case TSysColor::HighlightText:
        return QPalette::HighlightedText;
    }
    return QPalette::Window;
}

} // namespace

COLORREF GetSysColor(TSysColor which)
{
    const auto group = which == TSysColor::GrayText ? QPalette::Disabled : QPalette::Active;
    return FromQColor(QGuiApplication::palette().color(group, GetRole(which)));
}

COLORREF GetColorOr(COLORREF color, TSysColor automatic)
{
    return color == kAutoColor ? GetSysColor(automatic) : color;
}

COLORREF GetColorMean(COLORREF a, COLORREF b, double t)
{
    COLORREF mean = 0;
    for (const COLORREF field : {0x0000FFu, 0x00FF00u, 0xFF0000u})
        mean += static_cast<COLORREF>(CorvuMath::rint((1 - t) * (a & field) + t * (b & field))) & field;
    return mean;
}

int GetColorDiff(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

int GetColorGray(COLORREF color)
{
    return (2 * GetRValue(color) + 2 * GetGValue(color) + GetBValue(color) + 2 * GetLargestChannel(color)) /
           7;
}

COLORREF GetColorLighter(COLORREF color, int level)
{
    constexpr double kShare = 0.66;
    constexpr int kBaseOfBlack = 96;
    if (level == 0)
        return color;

    const int largest = GetLargestChannel(color);
    int base = largest > 0 ? CorvuMath::rint(largest * kShare) : kBaseOfBlack;
    if (level == 1)
        base = CorvuMath::rint(base * kShare);
    const auto raised = [base](int channel) { return channel == 0 ? base : channel; };
    return RGB(raised(GetRValue(color)), raised(GetGValue(color)), raised(GetBValue(color)));
}

COLORREF GetColorAutoFg(const TDrawContext& dc)
{
    return dc.IsPrinting() ? kBlack : GetSysColor(TSysColor::ButtonText);
}

COLORREF GetColorAutoBg(const TDrawContext& dc)
{
    return dc.IsPrinting() ? kWhite : GetSysColor(TSysColor::Window);
}

bool ColorsOk(const QWidget* widget)
{
    constexpr int kDepthOf256Colors = 8;
    return (widget ? widget->depth() : TDeviceInfo::OfScreen().depth) > kDepthOf256Colors;
}

bool IsMono(const TDrawContext* dc)
{
    return dc && dc->GetDevice().depth == 1;
}

} // namespace CorvuGui
