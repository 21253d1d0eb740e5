#pragma once

#include <QPoint>
#include <Qt>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Testing {

/// Moves the pointer over a widget with these buttons held, which QTest::mouseMove cannot say.
void MovePointer(QWidget& widget, QPoint point, Qt::MouseButtons held = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});

/// Runs an action that should open a pop-up menu, and chooses the item with that id; none for 0.
/// Returns the texts of the menu's items, with those of disabled ones in brackets; nothing if none opened.
std::vector<std::string> UsePopupMenu(const std::function<void()>& open, int id = 0);

} // namespace Testing
