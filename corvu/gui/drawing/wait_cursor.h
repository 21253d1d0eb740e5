#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace CorvuGui {

/// Shows the busy cursor until the end of the scope.
class TWaitCursor
{
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

/// Gives the usual cursors back until the end of the scope, for a question asked in the midst of work.
class TWaitCursorPause
{
public:
    TWaitCursorPause()
    {
        for (; IsWaiting(); ++m_depth)
            QGuiApplication::restoreOverrideCursor();
    }
    ~TWaitCursorPause()
    {
        for (; m_depth > 0; --m_depth)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    TWaitCursorPause(const TWaitCursorPause&) = delete;
    TWaitCursorPause& operator=(const TWaitCursorPause&) = delete;

private:
    static bool IsWaiting()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }

    int m_depth = 0;
};

} // namespace CorvuGui
