#include "corvu/gui/supertext/rtf_writer.h"

#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/image.h"

#include <QBuffer>
#include <QTextCharFormat>

namespace CorvuPrivate {

namespace {

CString Word(const char* name, int value)
{
    return '\\' + CString(name) + Corvu::IntToStr(value);
}

int ToTwips(int pixels, int dpi)
{
    constexpr double kTwipsPerInch = 1440;
    return CorvuMath::rint(pixels * kTwipsPerInch / dpi);
}

CString Escape(const QString& text)
{
    CString escaped;
    for (const QChar character : text) {
        const char16_t ch = character.unicode();
        if (ch == '\t') {
            escaped += "\\tab ";
        } else if (ch == '\n') {
            escaped += "\\par\r\n";
        } else if (ch >= ' ' && ch <= '~') {
            if (ch == '\\' || ch == '{' || ch == '}')
                escaped += '\\';
            escaped += static_cast<char>(ch);
        } else if (ch != '\r') {
            // The number is signed, and the question mark is for readers without Unicode.
            escaped += Word("u", static_cast<std::int16_t>(ch)) + '?';
        }
    }
    return escaped;
}

template <class T>
int FindOrAppend(QList<T>& table, const T& entry)
{
    if (!table.contains(entry))
        table.append(entry);
    return static_cast<int>(table.indexOf(entry));
}

} // namespace

void TRtfWriter::SetParagraphFormat(int lineHeight, const QList<int>& tabStops)
{
    // A negative spacing is exact rather than a minimum.
    m_body += "\\pard" + Word("sl", -ToTwips(lineHeight, m_device.dpiY)) + Word("slmult", 0);
    for (const int stop : tabStops)
        m_body += Word("tx", ToTwips(stop, m_device.dpiX));
    m_body += "\r\n";
}

int TRtfWriter::GetColorNumber(const QBrush& brush)
{
    // Entry 0 of the table is the reader's automatic colour.
    return FindOrAppend(m_colors, brush.color()) + 1;
}

void TRtfWriter::AddText(const QString& text, const QTextCharFormat& format)
{
    const QFont font = format.font();
    const int halfPoints = CorvuMath::rint(2 * font.pointSizeF());
    m_body += '{' + Word("f", FindOrAppend(m_faces, font.families().value(0))) + Word("fs", halfPoints);
    if (font.bold())
        m_body += "\\b";
    if (font.italic())
        m_body += "\\i";
    if (font.underline())
        m_body += "\\ul";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        m_body += Word("cf", GetColorNumber(format.foreground()));
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        m_body += Word("highlight", GetColorNumber(format.background()));
    m_body += ' ' + Escape(text) + '}';
}

void TRtfWriter::AddPicture(const CorvuGui::CImageCv& picture)
{
    const QImage& image = picture.GetImage();
    QBuffer png;
    image.save(&png, "PNG");
    m_body += "{\\pict\\pngblip" + Word("picw", image.width()) + Word("pich", image.height()) +
              Word("picwgoal", ToTwips(picture.GetWidth(), m_device.dpiX)) +
              Word("pichgoal", ToTwips(picture.GetHeight(), m_device.dpiY)) + "\r\n" +
              png.data().toHex().constData() + '}';
}

CString TRtfWriter::GetDocument() const
{
    CString document = "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl";
    for (int index = 0; index < m_faces.size(); ++index)
        document += '{' + Word("f", index) + "\\fnil " + Escape(m_faces[index]) + ";}";
    document += "}\r\n{\\colortbl;";
    for (const QColor& color : m_colors)
        document +=
            Word("red", color.red()) + Word("green", color.green()) + Word("blue", color.blue()) + ';';
    return document + "}\r\n" + m_body + '}';
}

} // namespace CorvuPrivate
