#include "mirel/views/view_gantt.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/dialogs/dlg_job.h"
#include "mirel/app/frm_smart.h"
#include "mirel/model/model.h"
#include "mirel/views/gantt_drag.h"
#include "mirel/views/gantt_painter.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>

using namespace CorvuGui;

namespace {

constexpr const char* kViewSection = "View";
constexpr const char* kDisplayFlagsEntry = "Grid";

constexpr TTime kTimeAfterMakespan = 10;

constexpr double kInitialScale = 8;
constexpr double kMinScale = 1;
constexpr double kMaxScale = 32;
/// Only fitting goes below `kMinScale`.
constexpr double kMinHorizontalScale = 0.1;
constexpr double kZoomFactor = 1.5;
/// Scales that are closer than this count as equal.
constexpr double kScaleTolerance = 0.1;

// The strip of names and the ruler, measured in what they must hold.
constexpr double kNameStripPerName = 1.5;
constexpr double kRulerPerTextLine = 1.7;
constexpr double kMaxNameStripShare = 0.4;

bool HasActiveSchedule()
{
    return ActiveSchedule() != nullptr;
}

/// The power of the zoom factor from which a zoom step starts.
double SnapScale(double scale)
{
    double power = 1;
    while (power <= scale - kScaleTolerance && power < 2 * kMaxScale)
        power *= kZoomFactor;
    return power;
}

} // namespace

CViewGantt::CViewGantt(CFrmSmart& frame)
    : CViewSmart(frame), m_displayFlags(App().GetUserInt(kViewSection, kDisplayFlagsEntry)),
      m_drag(std::make_unique<TGanttDrag>(*this))
{
    AddZoomCommands(ID_GANTT_LONGER, ID_GANTT_SHORTER, &TDDGantt::m_horizontalScale);
    AddZoomCommands(ID_GANTT_WIDER, ID_GANTT_NARROWER, &TDDGantt::m_verticalScale);
    OnCommand(
        ID_GANTT_FIT, [this] { ZoomToFit(); }, HasActiveSchedule);
    AddDisplayCommand(ID_GANTT_GRID_LINES, kGridLines, nullptr);
    AddDisplayCommand(ID_GANTT_JOB_NAMES, kJobNames, nullptr);
    AddDisplayCommand(ID_GANTT_LATE_JOBS, kLateJobs, AnyJobHasDueDate);
    AddDisplayCommand(ID_GANTT_STATUS_PAIRS, kStatusPairs, AnySetupTimes);
}

CViewGantt::~CViewGantt()
{
    App().WriteUserInt(kViewSection, kDisplayFlagsEntry, m_displayFlags);
}

void CViewGantt::AddZoomCommands(unsigned zoomIn, unsigned zoomOut, double TDDGantt::*scale)
{
    const auto current = [this, scale]() -> double& { return GetScreenLayout().*scale; };
    const auto zoomTo = [this, current](double value) {
        current() = value;
        UpdateScrollSizes();
    };
    OnCommand(
        zoomIn, [=] { zoomTo(SnapScale(current()) * kZoomFactor); },
        [=] { return HasActiveSchedule() && current() < kMaxScale - kScaleTolerance; });
    OnCommand(
        zoomOut, [=] { zoomTo(SnapScale(current()) / kZoomFactor); },
        [=] { return HasActiveSchedule() && current() > kMinScale + kScaleTolerance; });
}

void CViewGantt::AddDisplayCommand(unsigned id, EDisplayFlag flag, bool (*applies)())
{
    const auto toggle = [this, flag] {
        m_displayFlags ^= flag;
        viewport()->update();
    };
    const auto enabled = [applies] { return HasActiveSchedule() && (!applies || applies()); };
    OnCommand(id, toggle, enabled,
              [this, flag, enabled] { return enabled() && (m_displayFlags & flag) != 0; });
}

bool CViewGantt::ZoomToFit()
{
    if (!HasActiveSchedule() || !IsFrameShown())
        return false;

    TDDGantt& layout = GetScreenLayout();
    const auto fitInto = [&](QSize client) {
        layout.m_horizontalScale = std::max(client.width() / double(m_layoutLength), kMinHorizontalScale);
        layout.m_verticalScale = std::clamp(client.height() / double(GetRowUnits()), kMinScale, kMaxScale);
        UpdateScrollSizes();
    };
    // A scroll bar that cannot be avoided must not bring on the other one.
    const QSize withoutScrollBars = GetLargestClientSize();
    fitInto(withoutScrollBars);
    if (GetClientSize() != withoutScrollBars) {
        const bool tooLong = double(m_layoutLength) * kMinHorizontalScale > withoutScrollBars.width();
        fitInto({GetClientSize().width(), (tooLong ? GetClientSize() : withoutScrollBars).height()});
    }
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    return true;
}

CViewGantt::TDDGantt& CViewGantt::GetScreenLayout()
{
    return static_cast<TDDGantt&>(GetScreenDrawData());
}

std::unique_ptr<CViewSmart::TDDSmart> CViewGantt::CreateDrawData(bool printer)
{
    return std::make_unique<TDDGantt>(printer);
}

void CViewGantt::UpdateLayout()
{
    m_drag->OnScheduleChanged();
    if (const TSchedule* schedule = ActiveSchedule()) {
        m_layoutLength = schedule->m_values[kMakespan] + kTimeAfterMakespan;
    } else {
        m_layoutLength = 1;
        GetScreenLayout().m_horizontalScale = GetScreenLayout().m_verticalScale = kInitialScale;
    }
    CViewSmart::UpdateLayout();
}

QSize CViewGantt::GetExtent(TDrawContext& dc, TDDSmart& drawData)
{
    auto& layout = static_cast<TDDGantt&>(drawData);
    layout.LayoutRows(layout.m_verticalScale, std::numeric_limits<int>::max(), 1, false);
    layout.ComputeRulerSteps(dc, m_layoutLength);
    layout.m_firstTime = 0;
    layout.m_lastTime = m_layoutLength;
    return {layout.TimeToX(m_layoutLength), layout.m_totalHeight};
}

QRect CViewGantt::GetBodyRect(TDrawContext& dc, const QRect& outer, TDDSmart&)
{
    const TDCStateSaver saver(dc);
    dc.SetFont(App().CreateUserFont(&dc, 1, true));
    int widestName = 0;
    for (const TWorkcenter* workcenter : Workcenters()) {
        for (const TMachine* machine : workcenter->m_machines)
            widestName = std::max(widestName, dc.GetTextExtent(machine->m_name).width());
    }
    const int names = std::min(int(widestName * kNameStripPerName), int(outer.width() * kMaxNameStripShare));
    return outer.adjusted(names, int(dc.GetTextHeight() * kRulerPerTextLine), 0, 0);
}

TGanttPainter CViewGantt::CreatePainter(TDrawContext& dc, TDDSmart& layout) const
{
    const CDlgJob* jobWindow = App().GetJobWindow();
    return {dc,
            static_cast<TDDGantt&>(layout),
            {*ActiveSchedule(), m_layoutLength, m_displayFlags,
             jobWindow ? jobWindow->GetSelectedOperation() : nullptr}};
}

void CViewGantt::DrawBody(TDrawContext& dc, QSize size, TDDSmart& layout)
{
    if (!HasActiveSchedule())
        return;
    CreatePainter(dc, layout).DrawBody(size);
    if (!layout.IsPrinter())
        m_drag->DrawMarker(dc);
}

void CViewGantt::DrawHeader(int strip, TDrawContext& dc, QSize size, TDDSmart& layout)
{
    if (!HasActiveSchedule())
        return;
    if (strip == kStripTop)
        CreatePainter(dc, layout).DrawRuler(size);
    else if (strip == kStripLeft)
        CreatePainter(dc, layout).DrawMachineNames(size);
}

void CViewGantt::DrawCorner(TDrawContext& dc, TDDSmart&)
{
    if (!HasActiveSchedule())
        return;
    const QRect client = GetFrame().GetClientRect();
    const QPoint corner = GetFrame().GetBodyRect().topLeft();
    const TDCStateSaver saver(dc);
    dc.SetPen(GetColorAutoFg(dc));
    dc.MoveTo(client.left(), corner.y());
    dc.LineTo(corner);
    dc.LineTo(corner.x(), client.top());
}

bool CViewGantt::IsDragging() const
{
    return m_drag->IsArmed();
}

void CViewGantt::mousePressEvent(QMouseEvent* event)
{
    CViewSmart::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Corvu::Guarded([&] { m_drag->Press(*event); });
}

void CViewGantt::mouseMoveEvent(QMouseEvent* event)
{
    m_drag->Move(*event);
}

void CViewGantt::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Corvu::Guarded([&] { m_drag->Drop(); });
}

void CViewGantt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_drag->IsArmed())
        m_drag->End();
    else
        CViewSmart::keyPressEvent(event);
}

void CViewGantt::focusOutEvent(QFocusEvent* event)
{
    // A dialog or menu that opens now would swallow the release of the button.
    m_drag->End();
    CViewSmart::focusOutEvent(event);
}

void CViewGantt::OnDoubleClickAt(Qt::KeyboardModifiers, QPoint)
{
    if (TOperation* operation = m_drag->GetHitOperation()) {
        App().ShowJobWindow();
        App().UpdateModelessWindows(operation);
    }
}
