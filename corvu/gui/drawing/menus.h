#pragma once

#include <QPoint>

class QMenu;
class QWidget;

// A menu that is taken as a QWidget may be a QMenu or a QMenuBar.

namespace CorvuGui {

/// Inserts copies of all items, with their data and copies of their submenus, from the position on; a
/// negative position appends. Choosing a copy also triggers its source, for as long as that exists.
void CopyMenu(const QWidget& source, QWidget& target, int position = -1);

/// The position of the last item with this text, ignoring case and "&"; -1 for none.
int FindMenuItem(const QWidget& menu, const char* text);

/// Whether the key is the mnemonic of one of the menu's items.
bool IsKeyHotInMenu(const QWidget& menu, char key);

/// Shows the menu at a point of the window and returns when it has closed.
void RightClickMenu(const QWidget& window, QMenu& menu, QPoint point);

} // namespace CorvuGui
