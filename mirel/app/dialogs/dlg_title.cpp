#include "mirel/app/dialogs/dlg_title.h"

#include "corvu/gui/drawing/image.h"
#include "mirel/app/dialogs/control_ids.h"
#include "ui_splash.h"

using namespace CorvuGui;

namespace {

constexpr unsigned kSplashPicture = 21;
constexpr int kTickMs = 500;
constexpr int kTicks = 10;

} // namespace

CDlgTitle::CDlgTitle() : CDlgA(Form<Ui::SplashForm>())
{
    setWindowFlag(Qt::FramelessWindowHint);
    connect(&m_timer, &QTimer::timeout, this, &CDlgTitle::OnTick);
}

void CDlgTitle::OnInitDialog()
{
    CDlgA::OnInitDialog();
    CImageCv picture;
    picture.LoadBitmap(kSplashPicture);
    Item<QLabel>(IDC_PICTURE).setPixmap(QPixmap::fromImage(picture.GetImage()));

    m_warningShown = !ColorsOk(this);
    ShowDlgItem(IDC_COLOR_WARNING, m_warningShown);
    m_countdown = kTicks;
    m_timer.start(kTickMs);
}

void CDlgTitle::OnTick()
{
    if (m_warningShown)
        EnableDlgItem(IDC_COLOR_WARNING, !IsDlgItemEnabled(IDC_COLOR_WARNING));
    if (--m_countdown <= 0)
        reject();
}

void CDlgTitle::OnCancel()
{
    m_timer.stop();
    EndDialog(IDOK);
}

void CDlgTitle::mousePressEvent(QMouseEvent*)
{
    reject();
}
