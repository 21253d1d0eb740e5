#pragma once

#include "platform/color.h"

#include <QColor>

class QWidget;

namespace CorvuGui {

class TDrawContext;

/// Leaves the choice to the function that takes it.
inline constexpr COLORREF kAutoColor = 0xFFFFFFFF;
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

/// The colours that come from the desktop's palette.
enum class TSysColor {
    Window, ///< the ground of lists and edits
    WindowText,
    ButtonFace, ///< the ground of dialogs and charts
    ButtonText,
    ButtonShadow,
    ButtonHighlight,
    DarkShadow,
    Light,
    Highlight, ///< the ground of a selected item
    HighlightText,
    GrayText,
    Menu,
};

COLORREF GetSysColor(TSysColor which);

inline QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline COLORREF FromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

/// The colour, or the system colour when it is kAutoColor.
COLORREF GetColorOr(COLORREF color, TSysColor automatic);

/// The colour at the share `t` of the way from a to b. Red is rounded, green and blue are truncated.
COLORREF GetColorMean(COLORREF a, COLORREF b, double t);
/// The sum of the channels' distances, 0 to 765.
int GetColorDiff(COLORREF a, COLORREF b);
/// How light the colour looks, 0 to 255.
int GetColorGray(COLORREF color);
/// Raises the channels that are zero: not at all for level 0, a little for 1, more for 2.
COLORREF GetColorLighter(COLORREF color, int level);

/// Black on paper, the palette's text colour on screen.
COLORREF GetColorAutoFg(const TDrawContext& dc);
/// White on paper, the palette's window colour on screen.
COLORREF GetColorAutoBg(const TDrawContext& dc);

/// Whether the widget's screen shows more than 256 colours.
bool ColorsOk(const QWidget* widget);
/// Whether the device has two colours only; false for null.
bool IsMono(const TDrawContext* dc);

} // namespace CorvuGui
