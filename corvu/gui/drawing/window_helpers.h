#pragma once

#include "platform/cstring.h"

#include <QRect>

class QWidget;

namespace CorvuGui {

/// Gives the widget its place and size, leaving the stacking order alone; false for null.
bool QuenMoveWindow(QWidget* widget, const QRect& rect, bool repaint = true);
bool QuenMoveWindow(QWidget* widget, int x, int y, int cx, int cy, bool repaint = true);

/// The innermost numbered control at a point of the parent, or null. Labels, group boxes and hidden
/// controls do not count; disabled ones do.
QWidget* FindLiveChildFromPoint(const QWidget* parent, QPoint point);

/// Sets the font of a form and of all its controls that have none of their own.
void ChangeTemplateFont(QWidget& form, const char* face, int points);

/// The window above which a dialog belongs: the modal one, the active one, or else the main window. Null
/// when the program shows none.
QWidget* FindOwnerWindow();

/// Lets the user choose a folder, starting at the given one. On OK the folder ends in "/".
bool BrowseForDir(CString& folder, const char* title = nullptr);

} // namespace CorvuGui
