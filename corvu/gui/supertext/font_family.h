#pragma once

#include "corvu/gui/supertext/super_text.h"

#include <QFont>

#include <array>
#include <optional>

namespace CorvuGui {

/// The four styles of one font, each made on first use. Its draw cache locks it.
class TSuperText::TFontFamily
{
public:
    /// A null descriptor is the application's font; the size is a height for TFontDescriptor::CreateFont.
    TFontFamily(const TFontDescriptor* descriptor, int size) : m_descriptor(descriptor), m_size(size) {}

    bool Is(const TFontDescriptor* descriptor, int size) const
    {
        return descriptor == m_descriptor && size == m_size;
    }
    const QFont& GetFont(const TDrawContext& dc, bool bold, bool italic);

private:
    const TFontDescriptor* m_descriptor;
    int m_size;
    std::array<std::optional<QFont>, nFonts> m_fonts;
};

} // namespace CorvuGui

namespace CorvuPrivate {

/// A copy of the descriptor; for null, one of the application's font.
CorvuGui::TFontDescriptor DescriptorOrDefault(const CorvuGui::TFontDescriptor* descriptor);

} // namespace CorvuPrivate
