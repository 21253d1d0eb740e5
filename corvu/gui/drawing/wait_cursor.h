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

} // namespace CorvuGui
