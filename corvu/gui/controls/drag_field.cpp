#include "corvu/gui/controls/drag_field.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/controls/lst_owner.h"
#include "corvu/gui/drawing/svg_pictures.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

namespace CorvuGui {

TDragField::TDragField()
{
    connect(&m_timer, &QTimer::timeout, this, [this] { Corvu::Guarded([this] { DragTimer(); }); });
}

TDragField::~TDragField()
{
    TDragField::CancelDrag();
}

void TDragField::AddCompanion(QWidget* companion)
{
    if (!companion || std::ranges::count(m_companions, companion) > 0)
        return;
    m_companions.push_back(companion);
    connect(companion, &QObject::destroyed, this, &TDragField::OnDestroyed, Qt::UniqueConnection);
}

void TDragField::RemoveCompanion(QWidget* companion)
{
    OnDestroyed(companion);
}

void TDragField::OnDestroyed(QObject* window)
{
    if (window == m_source)
        CancelDrag();
    std::erase(m_companions, window);
}

void TDragField::StartDrag(QWidget* source)
{
    const int items = InDrag() || !source ? 0 : GetDragItemCount(source);
    if (items == 0)
        return;
    m_source = source;
    m_dragCursor = GetDragCursor(items > 1);
    connect(source, &QObject::destroyed, this, &TDragField::OnDestroyed, Qt::UniqueConnection);
    if (m_timer.interval() > 0)
        m_timer.start();
    qApp->installEventFilter(this);
    source->grabMouse();
}

void TDragField::StopDrag(QWidget* target)
{
    QWidget* const source = m_source;
    CancelDrag();
    if (source)
        Drop(source, target);
}

void TDragField::CancelDrag()
{
    if (!InDrag())
        return;
    m_timer.stop();
    qApp->removeEventFilter(this);
    TCursorSet::RestoreCursor();
    std::exchange(m_source, nullptr)->releaseMouse();
}

void TDragField::Drop(QWidget*, QWidget*) {}

void TDragField::DragMouseMove(Qt::KeyboardModifiers, QPoint point)
{
    ShowDragCursor(FindPoint(point) ? m_dragCursor : QCursor(Qt::ForbiddenCursor));
}

void TDragField::DragLButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    if (QWidget* target = FindPoint(point))
        StopDrag(target);
    else
        CancelDrag();
}

int TDragField::GetDragItemCount(QWidget* source) const
{
    const auto* list = qobject_cast<CLstOwner*>(source);
    return list ? list->GetSelCount() : 1;
}

QWidget* TDragField::FindPoint(QPoint point) const
{
    const auto found = std::ranges::find_if(m_companions, [point](const QWidget* companion) {
        return companion->isVisible() && companion->rect().contains(companion->mapFromGlobal(point));
    });
    return found != m_companions.end() ? *found : nullptr;
}

bool TDragField::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_source && (type == QEvent::Hide || type == QEvent::WindowDeactivate))
        Corvu::Guarded([this] { CancelDrag(); });
    if (!watched->isWidgetType() || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;

    const auto& mouse = *static_cast<QMouseEvent*>(event);
    const QPoint point = mouse.globalPosition().toPoint();
    Corvu::Guarded([&] {
        if (type == QEvent::MouseMove)
            DragMouseMove(mouse.modifiers(), point);
        else if (mouse.button() == Qt::LeftButton)
            DragLButtonUp(mouse.modifiers(), point);
    });
    return true;
}

} // namespace CorvuGui
