#include "corvu/gui/supertext/font_family.h"

#include "corvu/gui/drawing/font_descriptor.h"
#include "platform/text_codec.h"

#include <QFontInfo>
#include <QGuiApplication>

const QFont& CorvuGui::TSuperText::TFontFamily::GetFont(const TDrawContext& dc, bool bold, bool italic)
{
    std::optional<QFont>& font = m_fonts[bold + 2 * italic];
    if (!font)
        font = CorvuPrivate::DescriptorOrDefault(m_descriptor).CreateFont(&dc, bold, italic, m_size);
    return *font;
}

CorvuGui::TFontDescriptor CorvuPrivate::DescriptorOrDefault(const CorvuGui::TFontDescriptor* descriptor)
{
    if (descriptor)
        return *descriptor;
    const QFontInfo font(QGuiApplication::font());
    return {{}, ToCString(font.family()), font.pointSize(), font.bold(), font.italic()};
}
