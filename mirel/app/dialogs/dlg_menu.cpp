#include "mirel/app/dialogs/dlg_menu.h"

#include "corvu/foundation/text/constants.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/dialogs/control_ids.h"
#include "ui_main_menu.h"

#include <QPainter>

using namespace CorvuGui;

namespace {

constexpr const char* kTitle = "Main Menu";
constexpr int kShadowOffset = 2;

QFont TitleFont()
{
    return CreateLogicalFont(nullptr, Corvu::strRoman, 20, true);
}

} // namespace

// No button is the default one, so Enter presses the one that has the focus.
CDlgMenu::CDlgMenu() : CDlgA(Form<Ui::MainMenuForm>())
{
    for (int choice = 0; choice <= kExit; ++choice) {
        OnClick(IDC_FIRST_CHOICE + choice, [this, choice] {
            m_choice = choice;
            EndDialog(IDOK);
        });
    }
}

void CDlgMenu::OnInitDialog()
{
    CDlgA::OnInitDialog();
    SetEnvironmentLabels();
    const QFont font = TitleFont();
    Item(IDC_TITLE_SPACE).setFixedHeight(GetFontHeight(nullptr, &font));
    GotoDlgItem(IDC_FIRST_CHOICE);
}

void CDlgMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDrawContext dc(painter);
    dc.SetFont(TitleFont());
    dc.SetTextAlign(TTextAlign::Center);
    const QPoint place(width() / 2, dc.GetTextHeight() / 2);
    dc.SetTextColor(GetSysColor(TSysColor::ButtonHighlight));
    dc.TextOut(place.x() + kShadowOffset, place.y() + kShadowOffset, kTitle);
    dc.SetTextColor(GetSysColor(TSysColor::ButtonText));
    dc.TextOut(place.x(), place.y(), kTitle);
}
