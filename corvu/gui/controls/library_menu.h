#pragma once

#include <functional>

class QAction;
class QMenu;

namespace CorvuGui {

/// The commands of the library's context menus. Each has the library's text of the same number.
enum TMenuCommand {
    cmdNew = 25000,
    cmdNewFolder = 25001,
    cmdEdit = 25002,
    cmdRename = 25003,
    cmdDelete = 25004,
    cmdScrollDown = 25010,
    cmdSelectParagraph = 25011,
    cmdCopy = 57634,
    cmdSelectAll = 57642,
};

/// Appends the command; its handler runs inside the exception guard.
QAction* AddMenuCommand(QMenu& menu, TMenuCommand command, bool enabled, std::function<void()> handler);

} // namespace CorvuGui
