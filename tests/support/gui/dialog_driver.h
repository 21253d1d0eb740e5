#pragma once

#include "corvu/gui/dialogs/dialog_items.h"

#include <QPointer>

#include <string>

namespace Testing {

/// Shows a window, makes it the active one and waits until it is.
void ShowAndActivate(QWidget& window);

/// Works a dialog as a user does, with key and mouse events. Controls are named by their ids and are
/// also found in the pages and child dialogs within. Using a control that is missing, hidden or
/// disabled fails the test.
class TDialogDriver
{
public:
    explicit TDialogDriver(QWidget& dialog) : m_dialog(&dialog) {}

    /// The window, as the class that the test expects; throws std::bad_cast when it is another.
    template <class T = QWidget>
    T& Window() const
    {
        return dynamic_cast<T&>(*m_dialog);
    }

    /// Throws when there is no such control.
    template <class T = QWidget>
    T& Item(int id) const
    {
        return Owner(id).Item<T>(id);
    }

    /// Replaces the text of an edit.
    void Type(int id, const char* text) const;
    void Click(int id) const;
    /// Clicks a check box unless it is in that state already.
    void SetCheck(int id, bool on) const;
    /// Picks an item of a combo box or a list.
    void Choose(int id, int index) const;
    void Choose(int id, const char* text) const;
    /// Sends a key to the control that has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    std::string Text(int id) const { return Owner(id).GetDlgItemText(id).Str(); }
    bool IsChecked(int id) const { return Owner(id).IsDlgItemChecked(id); }
    bool IsEnabled(int id) const { return Item(id).isEnabled(); }
    bool IsShown(int id) const { return Item(id).isVisible(); }
    /// The tooltip that pointing at the control brings up.
    std::string ToolTip(int id) const;
    int FocusId() const { return CorvuGui::ControlId(m_dialog->focusWidget()); }
    std::string Title() const { return m_dialog->windowTitle().toStdString(); }
    bool IsOpen() const { return m_dialog && m_dialog->isVisible(); }

private:
    /// The dialog, page or child dialog that holds the control; a visible control comes first.
    CorvuGui::TDialogItems Owner(int id) const;
    QWidget* Usable(int id) const;

    QPointer<QWidget> m_dialog;
};

} // namespace Testing
