#include "plugins/vq/dialog/vq_dlg.h"

#include "ui_vq_dlg.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>
#include <QWindow>

// The macro cannot stand inside a namespace.
static void LinkResources()
{
    Q_INIT_RESOURCE(vq);
}

namespace Vq {

namespace {

constexpr int kExposureTimeoutMs = 250;
constexpr int kExposurePollMs = 2;

QIcon ProgramIcon()
{
    LinkResources();
    QSvgRenderer picture(QStringLiteral(":/vq/vq.svg"));
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void PaintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CVQDlg::CVQDlg()
    : QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::VQDlg>())
{
    m_ui->setupUi(this);
}

CVQDlg::~CVQDlg() = default;

void CVQDlg::Create()
{
    OnInitDialog();
    show();
    WaitUntilExposed();
}

void CVQDlg::ShowPhase(TPhase phase)
{
    QRadioButton* const buttons[] = {m_ui->findBottleneck, m_ui->sequenceBottleneck,
                                     m_ui->localReoptimisation, m_ui->globalReoptimisation};
    buttons[static_cast<int>(phase)]->setChecked(true);
    PaintPending();
}

void CVQDlg::OnInitDialog()
{
    setWindowIcon(ProgramIcon());
    adjustSize();
    const QRect area = screen()->availableGeometry();
    QRect place = rect();
    place.moveCenter(area.center() + QPoint(0, screen()->geometry().height() / 3));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    move(place.topLeft());
}

// A window cannot be painted before the window system has put it on the screen, and the first long phase
// would leave it blank.
void CVQDlg::WaitUntilExposed()
{
    const QDeadlineTimer deadline(kExposureTimeoutMs);
    for (PaintPending(); !windowHandle()->isExposed() && !deadline.hasExpired(); PaintPending())
        QThread::msleep(kExposurePollMs);
}

} // namespace Vq
