#include "corvu/gui/drawing/window_helpers.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>

namespace CorvuGui {

namespace {

bool IsLive(const QWidget& control)
{
    constexpr int kUnnumbered = 0xFFFF;
    const int id = ControlId(&control) & kUnnumbered;
    return id != 0 && id != kUnnumbered && !qobject_cast<const QLabel*>(&control) &&
           !qobject_cast<const QGroupBox*>(&control);
}

} // namespace

bool QuenMoveWindow(QWidget* widget, const QRect& rect, bool repaint)
{
    if (!widget)
        return false;
    widget->setGeometry(rect);
    if (repaint)
        widget->update();
    return true;
}

bool QuenMoveWindow(QWidget* widget, int x, int y, int cx, int cy, bool repaint)
{
    return QuenMoveWindow(widget, QRect(x, y, cx, cy), repaint);
}

QWidget* FindLiveChildFromPoint(const QWidget* parent, QPoint point)
{
    // The last child lies on top.
    const QObjectList& children = parent->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(parent) ||
            !widget->geometry().contains(point))
            continue;
        if (QWidget* inner = FindLiveChildFromPoint(widget, point - widget->pos()))
            return inner;
        if (IsLive(*widget))
            return widget;
    }
    return nullptr;
}

void ChangeTemplateFont(QWidget& form, const char* face, int points)
{
    form.setFont(QFont(ToQString(face), points));
}

QWidget* FindOwnerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // No window is active between two dialogs that follow each other.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

bool BrowseForDir(CString& folder, const char* title)
{
    const TModalCounter modal;
    const QString caption =
        ToQString(title && *title ? title : Corvu::LoadLibString(IDS_LIB_SELECT_DIRECTORY));
    const QString start = QFileInfo(ToQString(folder)).isDir() ? ToQString(folder) : QDir::rootPath();
    const QString chosen = QFileDialog::getExistingDirectory(FindOwnerWindow(), caption, start);
    if (chosen.isEmpty())
        return false;
    folder = ToCString(chosen.endsWith('/') ? chosen : chosen + '/');
    return true;
}

} // namespace CorvuGui
