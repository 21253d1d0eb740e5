#include "corvu/gui/controls/btn_txt.h"

#include "corvu/foundation/text/constants.h"
#include "platform/text_codec.h"

#include <QStyleOptionButton>

namespace CorvuGui {
namespace {

/// Underlines one character of a text that is centred on a point of its top edge.
void Underline(TDrawContext& dc, QPoint top, const QString& text, qsizetype index)
{
    const int left =
        top.x() - dc.GetTextExtent(text).width() / 2 + dc.GetTextExtent(text.left(index)).width();
    const int y = top.y() + QFontMetrics(dc.GetFont()).ascent() + 1;
    dc.FillRect(QRect(left, y, dc.GetTextExtent(text.mid(index, 1)).width(), 1), dc.GetTextColor());
}

} // namespace

void CBtnTxt::SetTitle(const char* title)
{
    SetTitle(Widen(title));
}

void CBtnTxt::SetTitle(const char16_t* title)
{
    m_title = title;
    updateGeometry();
    update();
}

void CBtnTxt::SetArrowTitle(TArrow arrow)
{
    constexpr const char16_t* kArrows[] = {u"\u25B2", u"\u25BC", u"\u25C4", u"\u25BA"};
    QFont arrowFont = parentWidget() ? parentWidget()->font() : font();
    arrowFont.setFamilies({ToQString(Corvu::strRoman)});
    setFont(arrowFont);
    SetTitle(kArrows[arrow]);
}

void CBtnTxt::SetColor(COLORREF color)
{
    m_color = color;
    update();
}

void CBtnTxt::EnableButtonToolTip(bool on)
{
    CBtnOwner::EnableButtonToolTip(on);
    if (!on)
        SetTitle(ToCStringW(GetPlainText()));
}

QSize CBtnTxt::sizeHint() const
{
    // As large as an ordinary button with this text; a single sign needs no room for a word.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString title = ToQString(m_title);
    option.text = title.size() > 1 ? title : QString();
    const QSize content(fontMetrics().horizontalAdvance(title) + fontMetrics().height() / 2,
                        fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
}

void CBtnTxt::Draw(TDrawContext& dc)
{
    const QString title = ToQString(m_title);
    const int x = (m_draw.GetRect().left() + RightOf(m_draw.GetRect()) + 1) / 2;
    const qsizetype mnemonic = title == GetPlainText() ? text().indexOf('&') : -1;
    const auto drawTitle = [&](int offset, int lighter, TSysColor automatic) {
        dc.SetTextColor(m_color == kAutoColor ? GetSysColor(automatic) : GetColorLighter(m_color, lighter));
        dc.TextOut(x + offset, m_draw.GetTextTop() + offset, title);
        if (mnemonic >= 0)
            Underline(dc, QPoint(x + offset, m_draw.GetTextTop() + offset), title, mnemonic);
    };

    dc.SetTextAlign(TTextAlign::Center);
    if (m_draw.IsDisabled()) {
        drawTitle(1, 2, TSysColor::ButtonHighlight);
        drawTitle(0, 1, TSysColor::ButtonShadow);
    } else {
        drawTitle(0, 0, TSysColor::ButtonText);
    }
}

} // namespace CorvuGui
