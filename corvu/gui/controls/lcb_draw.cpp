#include "corvu/gui/controls/lcb_draw.h"

#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/gui/drawing/line_drawing.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace CorvuGui {
namespace {

constexpr const char* kSampleText = "Wg";
constexpr int kButtonBorder = 3;

} // namespace

bool TLCBDraw::StartDraw(QPainter& painter, const TDrawRequest& request, bool focusAware)
{
    m_request = request;
    ChooseColors(focusAware);
    m_dc.emplace(painter);
    if (!request.keepGround)
        m_dc->FillRect(GetRect(), m_backColor);
    m_dc->SetTextColor(m_textColor);
    if (focusAware && IsFocused() && HasFocus())
        DrawFocusRect(*m_dc, GetRect());
    SelectFont(ControlFont());
    return IsValid();
}

void TLCBDraw::StartMeasure(const TDrawRequest& request)
{
    m_request = request;
    m_dc.emplace(request.control ? TDeviceInfo::Of(*request.control) : TDeviceInfo::OfScreen());
    SelectFont(ControlFont());
}

void TLCBDraw::ChooseColors(bool focusAware)
{
    using enum TSysColor;
    const bool inactive = focusAware && IsSelected() && !HasFocus();
    const TSysColor plainGround = IsMenu() ? Menu : Window;
    m_backColor = GetSysColor(IsButton() || inactive ? ButtonFace : IsSelected() ? Highlight : plainGround);

    TSysColor text = IsSelected() ? HighlightText : WindowText;
    if (inactive)
        text = WindowText;
    else if (IsDisabled())
        text = GrayText;
    else if (IsButton())
        text = ButtonText;
    m_textColor = GetSysColor(text);
}

QFont TLCBDraw::ControlFont() const
{
    return IsMenu() || !m_request.control ? QApplication::font("QMenu") : m_request.control->font();
}

bool TLCBDraw::HasFocus() const
{
    return m_request.control && m_request.control->hasFocus();
}

void TLCBDraw::StartDrawButton()
{
    const QWidget* control = m_request.control;
    QStyleOptionButton option;
    option.initFrom(control);
    option.rect = GetRect();
    option.state |= IsSelected() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state.setFlag(QStyle::State_On, IsChecked());
    if (const auto* button = qobject_cast<const QPushButton*>(control); button && button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    // Without a label, the style paints just the face and the mark of the focus.
    control->style()->drawControl(QStyle::CE_PushButton, &option, &m_dc->GetPainter(), control);

    m_request.rect = Deflated(GetRect(), kButtonBorder, kButtonBorder);
    if (IsSelected())
        m_request.rect.adjust(1, 1, 0, 0);
    else
        m_request.rect.adjust(0, 0, -1, -1);
}

void TLCBDraw::StartRegion()
{
    SetClipRect(*m_dc, GetRect());
    PlaceText();
}

void TLCBDraw::PlaceText()
{
    m_textHeight = m_dc->GetTextExtent(kSampleText).height();
    m_textTop = (GetRect().height() - m_textHeight - 1) / 2 + GetRect().top();
}

void TLCBDraw::GetItemText()
{
    m_text = IsMenu() || !IsValid() ? CString() : m_request.content.text;
}

void TLCBDraw::SelectFont(const QFont& font)
{
    m_dc->SetFont(font);
    PlaceText();
}

void TLCBDraw::Finish()
{
    m_dc.reset();
    m_request = {};
    m_text.Empty();
}

void TLCBDraw::Draw(std::span<const int> columnWidths)
{
    CorvuIO::TStringTokenizerAlt columns(m_text, "\t\n");
    int x = GetRect().left();
    for (std::size_t column = 0; !columns.IsEof(); x += columnWidths[column++]) {
        m_dc->TextOut(x, m_textTop, columns.ReadStr());
        if (columns.GetLastSeparator() == '\n' || column == columnWidths.size())
            break;
    }
}

QSize TLCBDraw::Measure() const
{
    return m_dc->GetTextExtent(m_text.IsEmpty() ? kSampleText : m_text.GetString());
}

int TLCBDraw::CompareItems(const TItemKey& a, const TItemKey& b, bool byText)
{
    return byText ? a.text.CompareNoCase(b.text) : (a.data > b.data) - (a.data < b.data);
}

} // namespace CorvuGui
