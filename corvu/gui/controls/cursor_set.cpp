#include "corvu/gui/controls/cursor_set.h"

#include "corvu/gui/drawing/svg_pictures.h"

#include <QGuiApplication>

#include <utility>

namespace CorvuGui {
namespace {

bool dragCursorShown = false;

} // namespace

void ShowDragCursor(const QCursor& cursor)
{
    if (std::exchange(dragCursorShown, true))
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

void TCursorSet::Init()
{
    m_move = Qt::ArrowCursor;
    m_copy = GetArrowPlusCursor();
    m_noDrop = Qt::ForbiddenCursor;
}

void TCursorSet::SetCursor(bool allowed, bool copy) const
{
    ShowDragCursor(!allowed ? m_noDrop : copy ? m_copy : m_move);
}

void TCursorSet::RestoreCursor()
{
    if (std::exchange(dragCursorShown, false))
        QGuiApplication::restoreOverrideCursor();
}

} // namespace CorvuGui
