#pragma once

#include <QList>

class QString;
class QTextCharFormat;

namespace CorvuGui {
class CImageCv;
}

namespace CorvuPrivate {

/// Receives a formatted text piece by piece. Lengths are in pixels of the device that it was laid out for.
class TRichSink
{
public:
    virtual ~TRichSink() = default;

    /// Comes first, and holds for all paragraphs.
    virtual void SetParagraphFormat(int lineHeight, const QList<int>& tabStops) = 0;
    /// The text may hold TAB and CR LF.
    virtual void AddText(const QString& text, const QTextCharFormat& format) = 0;
    virtual void AddPicture(const CorvuGui::CImageCv& picture) = 0;
};

} // namespace CorvuPrivate
