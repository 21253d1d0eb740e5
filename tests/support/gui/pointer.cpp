#include "tests/support/gui/pointer.h"

#include "corvu/gui/dialogs/dialog_items.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace Testing {

void MovePointer(QWidget& widget, QPoint point, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

std::vector<std::string> UsePopupMenu(const std::function<void()>& open, int id)
{
    std::vector<std::string> texts;
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Off screen a pop-up is activated like any window, and that must be over before its command runs.
        QApplication::processEvents();
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const std::string text = item->text().toStdString();
            texts.push_back(item->isEnabled() ? text : '[' + text + ']');
            if (item->isEnabled() && CorvuGui::ControlId(item) == id)
                chosen = item;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    open();
    return texts;
}

} // namespace Testing
