#include "mirel/app/dialogs/dlg_about.h"

#include "corvu/foundation/app/app_cv.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/gui/dialogs/data_units.h"
#include "corvu/gui/drawing/line_drawing.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/dialogs/control_ids.h"
#include "ui_about.h"

#include <QPainter>

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr unsigned kAboutPicture = 20;

struct TCredit
{
    /// Null continues a group, and an empty one starts a group without a name.
    const char* heading;
    const char* text;
    bool emphasised = false;
};

constexpr std::string_view kSeparator = "-";

constexpr TCredit kCredits[] = {
    {"-", ""},
    {"Developed for:", "Planning production", true},
    {nullptr, "Build, compare and print the schedules of a real shop."},
    {"", "Learning and teaching scheduling", true},
    {nullptr, "Try rules and heuristics on small cases, and add your own."},
    {"-", ""},
    {"Project supervision:", "The Orvik developers"},
    {"System Development:", "The Orvik developers"},
    {"Plug-in Algorithms:", "The Orvik developers"},
    {"-", ""},
    {"Features:", "Various types of production environments."},
    {nullptr, "Gantt chart with drag-and-drop support."},
    {nullptr, "Comparative analysis of heuristics."},
    {nullptr, "User heuristic attachment."},
    {nullptr, "Complete graphic printouts."},
    {"-", ""},
};

int GetWidest(TDrawContext& dc, const QFont& font, const char* TCredit::*column)
{
    int widest = 0;
    for (const TCredit& credit : kCredits) {
        if (credit.*column)
            widest = std::max(widest, GetFontSize(&dc, &font, credit.*column).width());
    }
    return widest;
}

} // namespace

CString GetVersionText(int count)
{
    return Corvu::CAppCv::GetCurrent()->GetStrVersionInfo(count);
}

CDlgAbout::CDlgAbout(bool fromMenu) : CDlgA(Form<Ui::AboutForm>()), m_fromMenu(fromMenu)
{
    m_section = "Settings";
    AddDU<TChkDataUnit>("Credits", IDC_SHOW_AT_START_UP, m_showAtStartUp, true, false);
}

void CDlgAbout::OnInitDialog()
{
    CDlgA::OnInitDialog();
    if (!m_fromMenu && !m_showAtStartUp) {
        EndDialog(IDOK);
        return;
    }
    m_picture.LoadNeatBitmap(kAboutPicture, CImageCv::bc3D);
    const int top = GetTopMargin();
    layout()->setContentsMargins(2 * top, top, 2 * top, top);
    TDrawContext measure(TDeviceInfo::Of(*this));
    setFixedSize(DrawContent(measure));
    GotoDlgItem(IDOK);
}

void CDlgAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDrawContext dc(painter);
    DrawContent(dc);
}

int CDlgAbout::GetTopMargin() const
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

QSize CDlgAbout::DrawContent(TDrawContext& dc) const
{
    const QFont versionFont = CreateLogicalFont(&dc, Corvu::strRoman, 8);
    const QFont headingFont = CreateLogicalFont(&dc, Corvu::strRoman, 9);
    const QFont textFont = CreateLogicalFont(&dc, Corvu::strRoman, 9, false, true);
    const QFont emphasisFont = CreateLogicalFont(&dc, Corvu::strRoman, 9, true, true);

    const int top = GetTopMargin();
    const int left = 2 * top;
    const int step = GetFontHeight(&dc, &versionFont) * 6 / 5;
    const int headingWidth = GetWidest(dc, headingFont, &TCredit::heading) * 6 / 5;
    const int width = headingWidth + GetWidest(dc, emphasisFont, &TCredit::text) + 2 * left;

    m_picture.Draw(dc, QPoint(std::max(width / 4 - m_picture.GetWidth() / 2, left), top));
    dc.SetFont(versionFont);
    dc.SetTextAlign(TTextAlign::Center);
    dc.TextOut(3 * width / 4, top, "Version " + GetVersionText(2));
    dc.SetTextAlign(TTextAlign::Left);

    int y = top + std::max(dc.GetTextHeight(), m_picture.GetHeight());
    for (const TCredit& credit : kCredits) {
        if (credit.heading && credit.heading == kSeparator) {
            Draw3dLine(dc, 0, width, y + step / 2);
        } else if (credit.heading) {
            y += step / 3;
            dc.SetFont(headingFont);
            dc.TextOut(left, y, credit.heading);
        }
        dc.SetFont(credit.emphasised ? emphasisFont : textFont);
        dc.TextOut(left + headingWidth, y, credit.text);
        y += step;
    }
    return {width, y + Item(IDOK).sizeHint().height() + 2 * top - step / 2};
}
