#include "corvu/gui/views/wnd_cv_splitter.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/gui/views/view_splitted.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace CorvuGui {

CWndCvSplitter::CWndCvSplitter(CViewSplitted& view) : QWidget(&view), m_view(view) {}

int CWndCvSplitter::GetRightLimit() const
{
    return m_view.width() - m_view.m_rightReserve - 1;
}

void CWndCvSplitter::StopDragging()
{
    if (!std::exchange(m_dragging, false))
        return;
    if (hasFocus() && m_formerFocus)
        m_formerFocus->setFocus();
    update();
}

void CWndCvSplitter::CancelDragging()
{
    StopDragging();
    setGeometry(m_startRect);
}

bool CWndCvSplitter::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter)
        setCursor(m_view.m_splitEnabled ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (!m_dragging)
        return QWidget::event(event);

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            CancelDragging();
        event->accept();
        return true;
    }
    if (type == QEvent::FocusOut || type == QEvent::Hide)
        CancelDragging();
    return QWidget::event(event);
}

void CWndCvSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_dragging)
        return painter.fillRect(rect(), palette().highlight());
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

void CWndCvSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_view.m_splitEnabled ||
        GetRightLimit() < m_view.m_minLeftWidth)
        return;
    m_startRect = geometry();
    m_dragOffset = -event->pos().x();
    m_formerFocus = window()->focusWidget();
    setFocus();
    raise();
    m_dragging = true;
    update();
}

void CWndCvSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const int pointer = m_view.mapFromGlobal(event->globalPosition().toPoint()).x();
    move(m_dragOffset + std::min(std::max(pointer, m_view.m_minLeftWidth), GetRightLimit()),
         m_view.m_paneTop);
}

void CWndCvSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    StopDragging();
    Corvu::Guarded([this] { m_view.Split(); });
}

void CWndCvSplitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    StopDragging();
    Corvu::Guarded([this] { m_view.Fit(); });
}

} // namespace CorvuGui
