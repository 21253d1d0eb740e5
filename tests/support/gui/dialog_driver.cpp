#include "tests/support/gui/dialog_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace Testing {
namespace {

// A stretched check box or radio button reacts only where its mark and its text are.
QPoint HotSpot(const QWidget& control)
{
    const bool hasMark = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    return {(hasMark ? control.height() : control.width()) / 2, control.height() / 2};
}

QAbstractItemModel* ModelOf(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->model();
    return dynamic_cast<const QAbstractItemView&>(control).model();
}

} // namespace

void ShowAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // qWaitForWindowActive would be content with an active owner, whose dialog gets no focus events yet.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.window(); }));
}

CorvuGui::TDialogItems TDialogDriver::Owner(int id) const
{
    QWidget* found = nullptr;
    for (QWidget* control : m_dialog->findChildren<QWidget*>()) {
        const bool better = !found || (!found->isVisible() && control->isVisible());
        if (better && CorvuGui::ControlId(control) == id && control->window() == m_dialog->window())
            found = control;
    }
    return CorvuGui::TDialogItems(found ? *found->parentWidget() : *m_dialog);
}

QWidget* TDialogDriver::Usable(int id) const
{
    // Controls that were just created or shown have yet to be laid out.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* control = Owner(id).GetDlgItem(id);
    if (control && control->isVisible() && control->isEnabled())
        return control;
    ADD_FAILURE() << "control " << id << " of \"" << Title() << "\" is missing, hidden or disabled";
    return nullptr;
}

void TDialogDriver::Type(int id, const char* text) const
{
    QWidget* edit = Usable(id);
    if (!edit)
        return;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (!*text)
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar character : QString(text)) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(character), Qt::NoModifier);
    }
}

void TDialogDriver::Click(int id) const
{
    if (QWidget* control = Usable(id))
        QTest::mouseClick(control, Qt::LeftButton, {}, HotSpot(*control));
}

void TDialogDriver::SetCheck(int id, bool on) const
{
    if (IsChecked(id) != on)
        Click(id);
}

void TDialogDriver::Choose(int id, int index) const
{
    QWidget* control = Usable(id);
    if (!control)
        return;
    const QModelIndex item = ModelOf(*control)->index(index, 0);
    ASSERT_TRUE(item.isValid()) << "control " << id << " has no item " << index;
    control->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The popup ignores a click that comes sooner than a hand could make it.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return;
    }
    auto* view = static_cast<QAbstractItemView*>(control);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

void TDialogDriver::Choose(int id, const char* text) const
{
    const QAbstractItemModel* model = ModelOf(Item(id));
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    ASSERT_FALSE(found.empty()) << "control " << id << " has no item \"" << text << '"';
    Choose(id, found.front().row());
}

void TDialogDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QWidget* focus = m_dialog->focusWidget();
    QTest::keyClick(focus ? focus : m_dialog.data(), key, modifiers);
}

std::string TDialogDriver::ToolTip(int id) const
{
    const auto tipWindow = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel"))
                return window;
        }
        return static_cast<QWidget*>(nullptr);
    };
    // A tip fades out slowly; the next request must not see it.
    delete tipWindow();
    QWidget& control = Item(id);
    QHelpEvent request(QEvent::ToolTip, HotSpot(control), control.mapToGlobal(HotSpot(control)));
    QApplication::sendEvent(&control, &request);
    const std::string text = QToolTip::text().toStdString();
    delete tipWindow();
    return text;
}

} // namespace Testing
