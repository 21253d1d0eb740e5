#include "corvu/gui/drawing/text_drawing.h"

#include "corvu/gui/drawing/line_drawing.h"
#include "platform/text_codec.h"

#include <QFontMetricsF>

#include <algorithm>
#include <optional>

namespace CorvuGui {

namespace {

constexpr int kMaxFaceLength = 31;

int GetLineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return qRound(metrics.ascent()) + qRound(metrics.descent());
}

/// Gives the font the largest size whose lines are no higher than asked.
void FitLineHeight(QFont& font, int height)
{
    font.setPixelSize(height);
    int size = std::min(height, height * height / std::max(GetLineHeight(font), 1) + 1);
    do
        font.setPixelSize(size);
    while (GetLineHeight(font) > height && --size > 0);
}

} // namespace

void TextInRect(TDrawContext& dc, const QRect& rect, const QString& text)
{
    if (text.isEmpty() || rect.isEmpty())
        return;

    const QSize extent = dc.GetTextExtent(text);
    const TTextAlign align = dc.GetTextAlign();
    const int spare = rect.width() - extent.width();
    const int indent = align == TTextAlign::Center ? spare / 2 : align == TTextAlign::Right ? spare : 0;

    // Clipping costs more than the text itself, so only a text that sticks out pays for it.
    std::optional<TDCStateSaver> saver;
    if (spare < 0 || extent.height() > rect.height()) {
        saver.emplace(dc);
        SetClipRect(dc, rect);
    }
    dc.SetTextAlign(TTextAlign::Left);
    dc.TextOut(rect.left() + indent, rect.top() + (rect.height() - extent.height()) / 2, text);
    dc.SetTextAlign(align);
}

void TextInRect(TDrawContext& dc, const QRect& rect, const char* text)
{
    if (text)
        TextInRect(dc, rect, ToQString(text));
}

void DrawGlowingText(TDrawContext& dc, int x, int y, const char* text, COLORREF glow)
{
    const QString line = ToQString(text);
    const COLORREF color = dc.GetTextColor();
    dc.SetTextColor(glow == kAutoColor ? GetColorAutoBg(dc) : glow);
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1})
            dc.TextOut(x + dx, y + dy, line);
    }
    dc.SetTextColor(color);
    dc.TextOut(x, y, line);
}

int GetTextWidthW(const TDrawContext& dc, const char16_t* text, int length)
{
    return dc.GetTextExtent(QString(reinterpret_cast<const QChar*>(text), length)).width();
}

QSize GetFontSize(TDrawContext* dc, const QFont* font, const char* text)
{
    if (!dc) {
        TDrawContext screen(TDeviceInfo::OfScreen());
        return GetFontSize(&screen, font, text);
    }
    const TDCStateSaver saver(*dc);
    if (font)
        dc->SetFont(*font);
    return dc->GetTextExtent(text);
}

int GetFontHeight(TDrawContext* dc, const QFont* font)
{
    return GetFontSize(dc, font, "Wg").height();
}

QFont CreateAbsoluteFont(const char* face, int height, bool bold, bool italic)
{
    QFont font(ToQString(face).left(kMaxFaceLength));
    font.setBold(bold);
    font.setItalic(italic);
    if (height > 0)
        FitLineHeight(font, height);
    else
        font.setPixelSize(std::max(-height, 1));
    return font;
}

QFont CreateLogicalFont(const TDrawContext* dc, const char* face, double points, bool bold, bool italic)
{
    constexpr double kPointsPerInch = 72;
    const int dpi = dc ? dc->GetDpiY() : TDeviceInfo::OfScreen().dpiY;
    return CreateAbsoluteFont(face, -qRound(dpi * points / kPointsPerInch), bold, italic);
}

QFont CreateCourierFont(const TDrawContext* dc)
{
    constexpr double kPoints = 8;
    QFont font = CreateLogicalFont(dc, "Courier New", kPoints);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace CorvuGui
