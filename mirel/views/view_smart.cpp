#include "mirel/views/view_smart.h"

#include "mirel/app/commands/command_ids.h"
#include "mirel/app/doc_smart.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/drawing/line_drawing.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int kScrollLinesPerPage = 10;

void SetScrollSizes(QScrollBar& bar, bool shown, int total, int page)
{
    bar.setRange(0, shown ? std::max(total - page, 0) : 0);
    bar.setPageStep(page);
    bar.setSingleStep(std::max(page / kScrollLinesPerPage, 1));
}

} // namespace

CViewSmart::CViewSmart(CFrmSmart& frame) : m_frame(frame)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    AddFileCommands();
}

void CViewSmart::AddFileCommands()
{
    const auto hasFile = [this] { return GetFileTemplate() != nullptr; };
    OnCommand(
        ID_FILE_NEW, [this] { GetFileTemplate()->OpenDocumentFile(nullptr); }, hasFile);
    OnCommand(
        ID_FILE_OPEN, [this] { GetFileTemplate()->OnFileOpen(); }, hasFile);
    OnCommand(
        ID_FILE_APPEND, [this] { GetFileTemplate()->OnFileAppend(); }, hasFile);

    const auto canSave = [this] {
        const CDocTmpSmart* owner = GetFileTemplate();
        return owner && owner->GetDocument() && !owner->GetDocument()->IsEmpty();
    };
    OnCommand(
        ID_FILE_SAVE, [this] { GetFileTemplate()->GetDocument()->DoFileSave(); }, canSave);
    OnCommand(
        ID_FILE_SAVE_AS, [this] { GetFileTemplate()->GetDocument()->DoFileSaveAs(); }, canSave);

    const auto canPrint = [this] { return !GetDocument().IsEmpty(); };
    OnCommand(
        ID_FILE_PRINT, [this] { OnFilePrint(false); }, canPrint);
    OnCommand(
        ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(true); }, canPrint);
    OnCommand(
        ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); }, canPrint);
}

CDocTmpSmart& CViewSmart::GetDocTemplate() const
{
    return m_frame.GetTemplate();
}

CDocSmart& CViewSmart::GetDocument() const
{
    return *GetDocTemplate().GetDocument();
}

CDocTmpSmart* CViewSmart::GetFileTemplate() const
{
    return &GetDocTemplate();
}

bool CViewSmart::IsFrameShown() const
{
    return m_frame.IsShown();
}

std::unique_ptr<CViewSmart::TDDSmart> CViewSmart::CreateDrawData(bool printer)
{
    return std::make_unique<TDDSmart>(printer);
}

CViewSmart::TDDSmart& CViewSmart::GetScreenDrawData()
{
    if (!m_screenLayout)
        m_screenLayout = CreateDrawData(false);
    return *m_screenLayout;
}

void CViewSmart::OnUpdate()
{
    m_deletions.Reset();
    UpdateLayout();
}

void CViewSmart::UpdateAfterDeletions()
{
    if (m_deletions.HasFired())
        OnUpdate();
}

void CViewSmart::UpdateLayout()
{
    UpdateScrollSizes();
}

QRect CViewSmart::GetBodyRect(TDrawContext&, const QRect& outer, TDDSmart&)
{
    return outer;
}

QSize CViewSmart::GetExtent(TDrawContext&, TDDSmart&)
{
    return {1, 1};
}

QSize CViewSmart::GetLargestClientSize() const
{
    return (size() - 2 * QSize(frameWidth(), frameWidth())).expandedTo({0, 0});
}

QSize CViewSmart::MeasureExtent()
{
    if (m_clientSize.isEmpty())
        return {1, 1};
    TDrawContext dc(TDeviceInfo::Of(*viewport()));
    return GetExtent(dc, GetScreenDrawData());
}

void CViewSmart::UpdateScrollSizes()
{
    // A scroll bar that comes or goes resizes the viewport, which leads back here.
    if (m_updatingScrollSizes)
        return;
    const QScopedValueRollback updating(m_updatingScrollSizes, true);

    // Bars are only ever added, so a drawing that follows the client size cannot make them flicker.
    m_horizontalBarShown = m_verticalBarShown = false;
    QSize extent;
    for (bool settled = false; !settled;) {
        const QSize bars(m_verticalBarShown ? verticalScrollBar()->sizeHint().width() : 0,
                         m_horizontalBarShown ? horizontalScrollBar()->sizeHint().height() : 0);
        m_clientSize = (GetLargestClientSize() - bars).expandedTo({0, 0});
        extent = MeasureExtent();
        const bool addHorizontal = !m_horizontalBarShown && m_clientSize.width() < extent.width();
        const bool addVertical = !m_verticalBarShown && m_clientSize.height() < extent.height();
        m_horizontalBarShown |= addHorizontal;
        m_verticalBarShown |= addVertical;
        settled = !addHorizontal && !addVertical;
    }

    SetScrollSizes(*horizontalScrollBar(), m_horizontalBarShown, extent.width(), m_clientSize.width());
    SetScrollSizes(*verticalScrollBar(), m_verticalBarShown, extent.height(), m_clientSize.height());
    setHorizontalScrollBarPolicy(m_horizontalBarShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(m_verticalBarShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_frame.Invalidate();
    viewport()->update();
}

QPoint CViewSmart::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CViewSmart::InvalidateRect(const QRect& rect)
{
    viewport()->update(rect.translated(-GetScrollPosition()));
}

QRect CViewSmart::GetFrameBodyRect(TDrawContext& dc, const QRect& outer)
{
    return GetBodyRect(dc, outer, GetScreenDrawData());
}

QRect CViewSmart::GetHeaderRect(const QRect& outer, const QRect& body, int strip, bool printing) const
{
    // On screen a strip lines up with what lies inside the body's border, or with a scroll bar's groove.
    const int rim = printing ? 0 : 1;
    const int border = printing ? 0 : frameWidth();
    const int barWidth = printing ? 0 : verticalScrollBar()->sizeHint().width();
    const int barHeight = printing ? 0 : horizontalScrollBar()->sizeHint().height();
    const QRect inside = Deflated(body, border, border);

    switch (strip) {
    case kStripBody:
        return body;
    case kStripTop:
        return RectFromEdges(inside.left(), outer.top() + rim, RightOf(inside), body.top());
    case kStripBottom:
        return RectFromEdges(inside.left() + barWidth, BottomOf(body),
                             RightOf(inside) - (m_verticalBarShown ? barWidth : 0) - barWidth,
                             BottomOf(outer) - rim);
    case kStripLeft:
        return RectFromEdges(outer.left() + rim, inside.top(), body.left(), BottomOf(inside));
    case kStripRight:
        return RectFromEdges(RightOf(body), body.top() + barHeight, RightOf(outer) - rim,
                             BottomOf(inside) - (m_horizontalBarShown ? barHeight : 0) - barWidth);
    default:
        return {};
    }
}

void CViewSmart::DrawFrameHeader(int strip, TDrawContext& dc, int width, int height)
{
    DrawHeader(strip, dc, {width, height}, GetScreenDrawData());
}

void CViewSmart::DrawFrameCorner(TDrawContext& dc)
{
    DrawCorner(dc, GetScreenDrawData());
}

void CViewSmart::paintEvent(QPaintEvent* event)
{
    Corvu::Guarded([&] {
        UpdateAfterDeletions();
        QPainter painter(viewport());
        TDrawContext dc(painter);
        SetClipRect(dc, event->rect());
        dc.FillRect(event->rect(), GetSysColor(TSysColor::ButtonFace));
        dc.SetTextColor(GetSysColor(TSysColor::ButtonText));
        dc.SetOrigin(-GetScrollPosition());
        DrawBody(dc, m_clientSize, GetScreenDrawData());
    });
}

void CViewSmart::resizeEvent(QResizeEvent*)
{
    Corvu::Guarded([this] { UpdateScrollSizes(); });
}

void CViewSmart::scrollContentsBy(int dx, int dy)
{
    // Both only post a repaint, so the body and the strips reach the screen together.
    viewport()->scroll(dx, dy);
    m_frame.InvalidateHeaders(dx != 0, dy != 0);
}

void CViewSmart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Corvu::Guarded([&] {
        UpdateAfterDeletions();
        OnClickAt(event->modifiers(), event->position().toPoint() + GetScrollPosition());
    });
}

void CViewSmart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Corvu::Guarded([&] {
        UpdateAfterDeletions();
        OnDoubleClickAt(event->modifiers(), event->position().toPoint() + GetScrollPosition());
    });
}

QScrollBar& CViewSmart::ChooseScrollBar(Qt::KeyboardModifiers keys) const
{
    return keys.testFlag(Qt::ShiftModifier) || !m_verticalBarShown ? *horizontalScrollBar()
                                                                   : *verticalScrollBar();
}

void CViewSmart::wheelEvent(QWheelEvent* event)
{
    QScrollBar& bar = ChooseScrollBar(event->modifiers());
    const QPoint turn = event->angleDelta();
    if (bar.orientation() == Qt::Horizontal && std::abs(turn.y()) > std::abs(turn.x())) {
        // To a scroll bar, Shift would mean whole pages.
        QWheelEvent sideways(event->position(), event->globalPosition(), event->pixelDelta().transposed(),
                             turn.transposed(), event->buttons(), Qt::NoModifier, event->phase(),
                             event->inverted());
        QCoreApplication::sendEvent(&bar, &sideways);
    } else {
        QAbstractScrollArea::wheelEvent(event);
    }
    // At the end of the drawing the workbench must not begin to scroll its windows.
    event->accept();
}

void CViewSmart::keyPressEvent(QKeyEvent* event)
{
    QScrollBar& bar = ChooseScrollBar(event->modifiers());
    switch (event->key()) {
    case Qt::Key_PageUp:
        return bar.triggerAction(QScrollBar::SliderPageStepSub);
    case Qt::Key_PageDown:
        return bar.triggerAction(QScrollBar::SliderPageStepAdd);
    case Qt::Key_Home:
        return bar.triggerAction(QScrollBar::SliderToMinimum);
    case Qt::Key_End:
        return bar.triggerAction(QScrollBar::SliderToMaximum);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}
