#pragma once

#include "corvu/gui/drawing/draw_context.h"

namespace CorvuGui {

/// One line of text, cut at the rectangle, centred vertically and placed by the context's text alignment.
void TextInRect(TDrawContext& dc, const QRect& rect, const QString& text);
void TextInRect(TDrawContext& dc, const QRect& rect, const char* text);

/// Text with a rim of one pixel, which keeps it readable on any ground.
void DrawGlowingText(TDrawContext& dc, int x, int y, const char* text, COLORREF glow = kAutoColor);

/// The width of the first `length` characters; of all up to the terminating zero when it is negative.
int GetTextWidthW(const TDrawContext& dc, const char16_t* text, int length = -1);

/// The extent of the text in the font. A null context is the screen, a null font the context's own.
QSize GetFontSize(TDrawContext* dc, const QFont* font, const char* text);
int GetFontHeight(TDrawContext* dc, const QFont* font);

/// A negative height is that of the characters, a positive one that of a whole line; both in pixels.
QFont CreateAbsoluteFont(const char* face, int height, bool bold = false, bool italic = false);
/// A font of so many points on the context's device; on the screen for null.
QFont CreateLogicalFont(const TDrawContext* dc, const char* face, double points, bool bold = false,
                        bool italic = false);
/// The fixed-pitch font of 8 points.
QFont CreateCourierFont(const TDrawContext* dc);

} // namespace CorvuGui
