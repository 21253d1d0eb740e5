#include "corvu/gui/controls/cmb_font.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "platform/text_codec.h"

#include <QFontDatabase>

namespace CorvuGui {

void CCmbFont::OnInit()
{
    CCmbOwner::OnInit();
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family))
            AddString(ToCString(family));
    }
}

void CCmbFont::Draw(TDrawContext& dc)
{
    if (m_draw.IsValid())
        m_draw.SelectFont(CreateAbsoluteFont(m_draw.GetText(), m_draw.GetRect().height() - 1));
    CCmbOwner::Draw(dc);
}

} // namespace CorvuGui
