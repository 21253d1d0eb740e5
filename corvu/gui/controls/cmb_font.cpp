#include "corvu/gui/controls/cmb_font.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "platform/text_codec.h"

#include <QFontDatabase>

namespace CorvuGui {

bool CCmbFont::DrawsLetters(const QList<QFontDatabase::WritingSystem>& systems)
{
    return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
}

void CCmbFont::OnInit()
{
    CCmbOwner::OnInit();
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // A face that several foundries supply is listed as "Face [foundry]" for each.
        const QString face = family.section(" [", 0, 0);
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family) &&
            DrawsLetters(QFontDatabase::writingSystems(family)) && findText(face) < 0)
            AddString(ToCString(face));
    }
}

void CCmbFont::Draw(TDrawContext& dc)
{
    if (m_draw.IsValid())
        m_draw.SelectFont(CreateAbsoluteFont(m_draw.GetText(), m_draw.GetRect().height() - 1));
    CCmbOwner::Draw(dc);
}

} // namespace CorvuGui
