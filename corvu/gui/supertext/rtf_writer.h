#pragma once

#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/supertext/rich_sink.h"
#include "platform/cstring.h"

#include <QStringList>

namespace CorvuPrivate {

/// Writes a formatted text as an RTF document in plain ASCII.
class TRtfWriter : public TRichSink
{
public:
    explicit TRtfWriter(const CorvuGui::TDeviceInfo& device) : m_device(device) {}

    void SetParagraphFormat(int lineHeight, const QList<int>& tabStops) override;
    void AddText(const QString& text, const QTextCharFormat& format) override;
    void AddPicture(const CorvuGui::CImageCv& picture) override;

    /// The document with all that was added so far.
    CString GetDocument() const;

private:
    int GetColorNumber(const QBrush& brush);

    CorvuGui::TDeviceInfo m_device;
    QStringList m_faces;
    QList<QColor> m_colors;
    CString m_body;
};

} // namespace CorvuPrivate
