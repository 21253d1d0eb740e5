#include "corvu/gui/drawing/font_descriptor.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "corvu/res/printing_texts.h"

#include <QTextCharFormat>

namespace CorvuGui {

TFontDescriptor::TFontDescriptor(CString name, CString face, int points, bool bold, bool italic)
    : m_name(std::move(name)), m_face(std::move(face)), m_points(points), m_bold(bold), m_italic(italic)
{}

void TFontDescriptor::LoadRegistry(const char* section)
{
    const CString stored = Corvu::GetUserProfileStr(section, m_name, "");
    if (stored.IsEmpty())
        return;
    try {
        CorvuIO::TStringTokenizer fields(stored, ';');
        m_face = fields.ReadStr();
        m_points = fields.ReadInt();
        const CString style = fields.ReadStr();
        m_bold = style.Find('B') >= 0;
        m_italic = style.Find('I') >= 0;
    } catch (const CorvuThread::CExcBreak&) {
        throw;
    } catch (const CException&) {
        // The fields before the damaged one stand.
    }
}

void TFontDescriptor::SaveRegistry(const char* section) const
{
    const CString style = CString(m_bold ? "B" : "") + (m_italic ? "I" : "");
    Corvu::WriteUserProfileStr(section, m_name, m_face + ';' + Corvu::IntToStr(m_points) + ';' + style);
}

void TFontDescriptor::LoadDlg(QWidget& dialog, int minSize, int maxSize)
{
    const TDialogItems items(dialog);
    if (items.GetDlgItem(idSize)) {
        const int points = Corvu::StrToInt(items.GetDlgItemText(idSize));
        if (points < minSize || points > maxSize) {
            items.GotoDlgItem(idSize);
            CorvuPrivate::ThrowLibMessage(IDS_LIB_BAD_FONT_SIZE);
        }
        m_points = points;
    }
    if (const CString face = items.GetDlgItemText(idFace); !face.IsEmpty())
        m_face = face;
    if (items.GetDlgItem(idBold))
        m_bold = items.IsDlgItemChecked(idBold);
    if (items.GetDlgItem(idItalic))
        m_italic = items.IsDlgItemChecked(idItalic);
}

void TFontDescriptor::SaveDlg(QWidget& dialog) const
{
    const TDialogItems items(dialog);
    items.SetDlgItemText(idFace, m_face);
    items.SetDlgItemInt(idSize, m_points);
    items.CheckDlgButton(idBold, m_bold);
    items.CheckDlgButton(idItalic, m_italic);
}

QFont TFontDescriptor::CreateFont(const TDrawContext* dc, bool bold, bool italic, int height) const
{
    bold |= m_bold;
    italic |= m_italic;
    return height == kOwnHeight ? CreateLogicalFont(dc, m_face, m_points, bold, italic)
                                : CreateAbsoluteFont(m_face, height, bold, italic);
}

void TFontDescriptor::FillCharacterFormat(QTextCharFormat& format, bool bold, bool italic, bool underline,
                                          COLORREF textColor, COLORREF background) const
{
    const QFont font = CreateFont(nullptr, bold, italic);
    format = QTextCharFormat();
    format.setFontFamilies(font.families());
    format.setFontPointSize(m_points);
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    format.setFontUnderline(underline);
    if (textColor != kAutoColor)
        format.setForeground(ToQColor(textColor));
    if (background != kAutoColor)
        format.setBackground(ToQColor(background));
}

void TFontDescriptorArray::DeepAppend(const TFontDescriptorArray& other)
{
    const int count = other.GetSize();
    for (int i = 0; i < count; ++i)
        Add(new TFontDescriptor(*other[i]));
}

} // namespace CorvuGui
