#include "corvu/gui/dialogs/pro_font.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/controls/spin_button.h"
#include "platform/text_codec.h"
#include "ui_font_page.h"

namespace CorvuGui {
namespace {

constexpr int IDC_FONT_AREA = 20060;
constexpr int kMinPoints = 4;
constexpr int kMaxPoints = 20;

} // namespace

TDialogForm CProFont::StandardForm()
{
    return Form<Ui::FontPageForm>();
}

CProFont::CProFont(TDialogForm form) : CProTT(form)
{
    OnSelChange(IDC_FONT_AREA, [this] { OnCbnSelChangeFontType(); });
}

void CProFont::OnInitDialog()
{
    CProTT::OnInitDialog();
    Item<CSpinButton>(TFontDescriptor::idSizeSpin).SetRange(kMinPoints, kMaxPoints);
    auto& areas = Item<QComboBox>(IDC_FONT_AREA);
    for (const TFontDescriptor* font : m_fonts)
        areas.addItem(ToQString(font->GetName()));
    areas.setCurrentIndex(0);
    OnCbnSelChangeFontType();
}

void CProFont::OnCbnSelChangeFontType()
{
    auto& areas = Item<QComboBox>(IDC_FONT_AREA);
    const int chosen = areas.currentIndex();
    if (chosen == m_current)
        return;
    if (!ReadFontData()) {
        areas.setCurrentIndex(m_current);
        return;
    }
    m_current = chosen;
    m_fonts[m_current]->SaveDlg(*this);
}

bool CProFont::ReadFontData()
{
    return m_current < 0 ||
           Corvu::Guarded([this] { m_fonts[m_current]->LoadDlg(*this, kMinPoints, kMaxPoints); });
}

bool CProFont::OnKillActive()
{
    return ReadFontData() && CProTT::OnKillActive();
}

} // namespace CorvuGui
