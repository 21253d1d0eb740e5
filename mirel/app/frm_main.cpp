#include "mirel/app/frm_main.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_actions.h"
#include "mirel/app/commands/main_menu.h"
#include "mirel/app/commands/tool_bars.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/app/status_bar.h"
#include "mirel/model/plugin.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/gui/drawing/rect_edges.h"
#include "mirel/res/app_texts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QToolBar>

namespace {

constexpr QSize kMinimumSize(630, 470);

QRect Scaled(const QRect& rect, QSize from, QSize to)
{
    const auto x = [&](int value) { return value * to.width() / from.width(); };
    const auto y = [&](int value) { return value * to.height() / from.height(); };
    return CorvuGui::RectFromEdges(x(rect.left()), y(rect.top()), x(CorvuGui::RightOf(rect)),
                                   y(CorvuGui::BottomOf(rect)));
}

CString GetPrompt(unsigned id)
{
    return Corvu::GetTokenAt(Corvu::LoadAppString(id), "\n", 0);
}

} // namespace

CFrmMain::CFrmMain()
    : m_actions(
          new TCommandActions([this] { return GetActiveView(); }, TCommandActions::kWithShortcuts, this)),
      m_menu(new CMainMenu(*m_actions)), m_area(new QMdiArea)
{
    setWindowTitle(Corvu::LoadAppString(IDR_MAIN_FRAME));
    setMinimumSize(kMinimumSize);
    setMenuBar(m_menu);
    addToolBar(CreateMainToolBar(*m_actions));
    setStatusBar(new CStatusBar);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(m_area);
    m_area->setBackground(palette().mid());
    m_area->viewport()->installEventFilter(this);

    // The area has no active window while another program or a dialog has the focus; commands still do.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            m_activeFrame = static_cast<CFrmSmart*>(window);
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CFrmMain::OnIdle);
}

CFrmMain::~CFrmMain()
{
    m_area->viewport()->removeEventFilter(this);
    m_area->disconnect(this);
    m_activeFrame = nullptr;
    hide();
    delete m_area;
}

void CFrmMain::AddFrame(CFrmSmart& frame)
{
    m_area->addSubWindow(&frame);
    frame.hide();
}

void CFrmMain::ActivateFrame(CFrmSmart& frame)
{
    if (frame.isMinimized())
        frame.showNormal();
    frame.show();
    frame.raise();
    m_area->setActiveSubWindow(&frame);
    frame.widget()->setFocus();
    m_activeFrame = &frame;
}

CFrmSmart* CFrmMain::GetActiveFrame() const
{
    return m_activeFrame && !m_activeFrame->isHidden() ? m_activeFrame : nullptr;
}

TView* CFrmMain::GetActiveView() const
{
    const CFrmSmart* frame = GetActiveFrame();
    return frame ? frame->GetView() : nullptr;
}

QRect CFrmMain::GetClientArea() const
{
    return m_area->viewport()->rect();
}

void CFrmMain::SetNormalRect(const QRect& rect)
{
    move(rect.topLeft());
    resize(rect.size());
    m_normalRect = {rect.topLeft(), size()};
}

void CFrmMain::OnIdle()
{
    // Behind a dialog the model may be half changed.
    if (isVisible() && !QApplication::activeModalWidget())
        UpdateCommands();
}

void CFrmMain::UpdateCommands()
{
    const CFrmSmart* active = GetActiveFrame();
    m_menu->SetWindow(active ? std::optional(active->GetTemplate().GetIndex()) : std::nullopt);
    App().EnableScheduleMenu();
    m_actions->Update();
    for (const EWindow window : kAllWindows) {
        if (CFrmSmart* frame = App().GetFrame(window); frame && frame->IsShown())
            frame->UpdateCommands();
    }
}

CString CFrmMain::GetMessageString(unsigned id)
{
    if (IsAmong(id, ID_RECENT_FIRST, ID_RECENT_LAST))
        return GetPrompt(ID_RECENT_FIRST);
    if (IsAmong(id, ID_LOG_FIRST, ID_LOG_LAST))
        return GetPrompt(ID_LOG_FIRST);
    if (IsAmong(id, ID_PLUGIN_FIRST, ID_PLUGIN_LAST)) {
        TPlugin plugin;
        plugin.LoadForCommand(int(id));
        return plugin.m_description.IsEmpty() ? GetPrompt(ID_PLUGIN_FIRST) : plugin.m_description;
    }
    if (IsAmong(id, ID_SCHEDULE_SORT_NAME, ID_SCHEDULE_SORT_LAST)) {
        const int objective = int(id - ID_SCHEDULE_SORT_NAME) - 1;
        return Corvu::AfxString(IDS_SORT_SCHEDULES_BY, objective < 0 ? "Name" : GetObjectiveName(objective));
    }
    return GetPrompt(id);
}

bool CFrmMain::event(QEvent* event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (!isMinimized() && !isMaximized())
            m_normalRect = {pos(), size()};
    } else if (event->type() == QEvent::WindowTitleChange) {
        // A maximised child would add its own title.
        setWindowTitle(Corvu::LoadAppString(IDR_MAIN_FRAME));
    }
    return result;
}

bool CFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_area->viewport())
        RescaleFrames();
    return QMainWindow::eventFilter(watched, event);
}

void CFrmMain::RescaleFrames()
{
    const QSize area = GetClientArea().size();
    const QSize previous = std::exchange(m_previousArea, area);
    if (previous.isEmpty() || previous == area)
        return;

    for (const EWindow window : kAllWindows) {
        CFrmSmart* frame = App().GetFrame(window);
        if (!frame || frame->isMaximized())
            break;
        if (!frame->IsShown())
            continue;
        TPlacement& placement = m_placements[window];
        if (frame->geometry() != placement.scaled)
            placement = {frame->geometry(), previous, {}};
        frame->setGeometry(Scaled(placement.rect, placement.area, area));
        placement.scaled = frame->geometry();
    }
    App().ArrangeIcons();
}

void CFrmMain::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Corvu::Guarded([event] {
        if (App().CloseDataDocuments())
            event->accept();
    });
}
