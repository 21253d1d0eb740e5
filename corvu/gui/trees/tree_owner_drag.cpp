// The mouse in a CTreeOwner: clicks, and dragging with its automatic scrolling and opening of items.

#include "corvu/gui/trees/tree_owner.h"

#include "corvu/foundation/app/guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace CorvuGui {

using Corvu::Guarded;

void CTreeOwner::SetDragType(TTypeDrag type, bool copy)
{
    if (InDrag())
        return;
    m_dragType = type;
    m_copyEnabled = copy && type != dragNone;
}

bool CTreeOwner::OnBeginDrag(TItem*)
{
    return true;
}

bool CTreeOwner::OnDrag(TItem*, TItem*, bool, bool)
{
    return true;
}

bool CTreeOwner::OnDrop(TItem*, TItem*, bool, bool)
{
    return false;
}

void CTreeOwner::OnEndDrag(TItem* item, bool)
{
    AnnounceSelection(item);
}

void CTreeOwner::OnDoubleClick(TItem*, Qt::KeyboardModifiers modifiers, QPoint point)
{
    QMouseEvent click(QEvent::MouseButtonDblClick, point, viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QTreeWidget::mouseDoubleClickEvent(&click);
}

void CTreeOwner::OnRightClick(TItem*, Qt::KeyboardModifiers, QPoint) {}

void CTreeOwner::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        Guarded([this] { CancelDrag(); });
        return;
    }
    QTreeWidget::mousePressEvent(event);
    // Qt hands some double clicks on as presses.
    if (event->type() == QEvent::MouseButtonPress) {
        m_editRequested = true;
        m_pointer = event->pos();
        m_source = indexFromItem(HitTestAF(m_pointer));
    }
}

void CTreeOwner::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragType == dragNone || event->buttons() == Qt::NoButton)
        return QTreeWidget::mouseMoveEvent(event);
    Guarded([&] {
        const bool pulled = (event->pos() - m_pointer).manhattanLength() >= QApplication::startDragDistance();
        if (!InDrag() && m_source.isValid() && pulled)
            BeginDrag(itemFromIndex(std::exchange(m_source, QModelIndex())));
        TrackDrag(event->pos(), event->modifiers());
    });
}

void CTreeOwner::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && event->buttons() == Qt::NoButton) {
        Guarded([&] { OnRightClick(HitTestAF(event->pos()), event->modifiers(), event->pos()); });
    } else if (event->button() == Qt::LeftButton && InDrag()) {
        Guarded([&] {
            TrackDrag(event->pos(), event->modifiers());
            Drop();
        });
    } else if (event->button() == Qt::LeftButton) {
        m_source = QModelIndex();
        QTreeWidget::mouseReleaseEvent(event);
    }
}

void CTreeOwner::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_editRequested = false;
    Guarded([&] {
        CancelDrag();
        if (event->button() == Qt::LeftButton)
            OnDoubleClick(HitTestAF(event->pos()), event->modifiers(), event->pos());
    });
}

bool CTreeOwner::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (InDrag() &&
        (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)) {
        Guarded([&] { OnDragKey(*static_cast<QKeyEvent*>(event)); });
        event->accept();
        return true;
    }
    if (type == QEvent::FocusOut || type == QEvent::Hide)
        Guarded([this] { CancelDrag(); });
    return QTreeWidget::event(event);
}

void CTreeOwner::OnDragKey(const QKeyEvent& key)
{
    const bool down = key.type() != QEvent::KeyRelease;
    if (key.key() == Qt::Key_Escape && key.type() == QEvent::KeyPress)
        CancelDrag();
    else if (key.key() == Qt::Key_Control)
        TrackDrag(m_pointer, down ? Qt::ControlModifier : Qt::NoModifier);
}

void CTreeOwner::BeginDrag(TItem* item)
{
    m_editRequested = false;
    SelectItem(item);
    if (InEdit() || !OnBeginDrag(item))
        return;
    m_source = indexFromItem(item);
    m_dragging = true;
    m_cursors.Init();
    m_scrollTimer.start();
}

CTreeOwner::TDropPlace CTreeOwner::FindDropPlace() const
{
    const bool copy = m_copyEnabled && m_modifiers & Qt::ControlModifier;
    const bool between = m_dragType == dragBetween;
    if (m_pointer.y() < 0)
        return {indexAt({0, 0}), false, copy};
    if (m_pointer.y() >= viewport()->height()) {
        const TItem* last = GetLastVisibleItem();
        return {indexFromItem(last), between && last == GetLastUnhiddenItem() && IsItemFullyVisible(last),
                copy};
    }
    // A point beside the tree is on no item.
    const bool beside = m_pointer.x() < 0 || m_pointer.x() >= viewport()->width();
    if (const TItem* item = beside ? nullptr : between ? itemAt(m_pointer) : HitTestAF(m_pointer))
        return {indexFromItem(item), false, copy};
    return {indexFromItem(between ? GetLastUnhiddenItem() : nullptr), true, copy};
}

void CTreeOwner::TrackDrag(QPoint pointer, Qt::KeyboardModifiers modifiers)
{
    if (!InDrag())
        return;
    if (!m_source.isValid())
        return CancelDrag();
    m_pointer = pointer;
    m_modifiers = modifiers;
    WatchExpandButton();

    const TDropPlace place = FindDropPlace();
    if (std::exchange(m_drop, place) == place)
        return;
    viewport()->update();
    const bool allowed = place.IsSomewhere() && OnDrag(itemFromIndex(m_source), itemFromIndex(place.target),
                                                       place.after, place.copy);
    if (InDrag())
        m_cursors.SetCursor(allowed, place.copy);
}

void CTreeOwner::WatchExpandButton()
{
    const QModelIndex row = viewport()->rect().contains(m_pointer) ? indexAt(m_pointer) : QModelIndex();
    const int beforeLabel = visualRect(row).left() - m_pointer.x();
    const bool onButton =
        row.isValid() && model()->hasChildren(row) && beforeLabel > 0 && beforeLabel <= indentation();
    if (!onButton) {
        m_expandCandidate = QModelIndex();
        m_expandTimer.stop();
    } else if (std::exchange(m_expandCandidate, row) != row) {
        m_expandTimer.start();
    }
}

void CTreeOwner::AutoScroll()
{
    const auto scroll = [](QScrollBar& bar, int pointer, int extent) {
        if (pointer < 0 || pointer >= extent)
            bar.triggerAction(pointer < 0 ? QScrollBar::SliderSingleStepSub
                                          : QScrollBar::SliderSingleStepAdd);
    };
    scroll(*horizontalScrollBar(), m_pointer.x(), viewport()->width());
    scroll(*verticalScrollBar(), m_pointer.y(), viewport()->height());
    TrackDrag(m_pointer, m_modifiers);
}

void CTreeOwner::Drop()
{
    const QPersistentModelIndex source = m_source;
    const TDropPlace place = m_drop.value_or(TDropPlace());
    EndDrag(place.IsSomewhere());
    if (source.isValid() && place.IsSomewhere())
        OnDrop(itemFromIndex(source), itemFromIndex(place.target), place.after, place.copy);
}

void CTreeOwner::EndDrag(bool dropped)
{
    if (!std::exchange(m_dragging, false))
        return;
    m_scrollTimer.stop();
    m_expandTimer.stop();
    m_expandCandidate = QModelIndex();
    m_drop.reset();
    m_cursors.Clear();
    TCursorSet::RestoreCursor();
    viewport()->update();
    OnEndDrag(itemFromIndex(std::exchange(m_source, QModelIndex())), dropped);
}

} // namespace CorvuGui
