#include "corvu/gui/drawing/menu_item_info.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <QMenu>

namespace CorvuGui {

namespace {

QAction* FindItem(const QWidget& menu, int item, TMenuItemInfo::TType type)
{
    return type == TMenuItemInfo::byCommand ? FindCommand(menu, item) : menu.actions().value(item);
}

/// The menu, or the submenu of it, that holds the action itself.
QWidget* FindHolder(QWidget& menu, QAction* action)
{
    if (menu.actions().contains(action))
        return &menu;
    for (const QAction* item : menu.actions()) {
        if (QWidget* holder = item->menu() ? FindHolder(*item->menu(), action) : nullptr)
            return holder;
    }
    return nullptr;
}

QPixmap GetLargestPixmap(const QIcon& icon, QIcon::State state)
{
    constexpr int kLargestMark = 64;
    return icon.pixmap(kLargestMark, QIcon::Normal, state);
}

} // namespace

int GetCommandId(const QAction& action)
{
    return ControlId(&action);
}

QAction* FindCommand(const QWidget& menu, int command)
{
    for (QAction* action : menu.actions()) {
        if (command != 0 && GetCommandId(*action) == command)
            return action;
        if (QAction* inner = action->menu() ? FindCommand(*action->menu(), command) : nullptr)
            return inner;
    }
    return nullptr;
}

TMenuItemInfo::TMenuItemInfo(const QWidget& menu, int item, TType type)
{
    const QAction* action = FindItem(menu, item, type);
    if (!action)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_NO_MENU_ITEM, std::to_string(item).c_str());

    m_separator = action->isSeparator();
    m_text = ToCString(action->text());
    const QIcon icon = action->icon();
    if (m_text.IsEmpty() && !m_separator) {
        m_bitmap = icon;
    } else if (!icon.isNull()) {
        m_uncheckedMark = icon;
        m_checkedMark = GetLargestPixmap(icon, QIcon::On);
    }
    m_state = {action->isEnabled(), action->isCheckable(), action->isChecked()};
    m_id = GetCommandId(*action);
    m_shortcuts = action->shortcuts();
    m_prompt = action->statusTip();
    m_submenu = action->menu();
}

bool TMenuItemInfo::Apply(QWidget& menu, int item, TType type) const
{
    QAction* action = FindItem(menu, item, type);
    if (action)
        WriteInto(*action);
    return action != nullptr;
}

QAction* TMenuItemInfo::Insert(QWidget& menu, int before, TType type) const
{
    QAction* next = FindItem(menu, before, type);
    QWidget* holder = next ? FindHolder(menu, next) : &menu;
    auto* action = new QAction(holder);
    WriteInto(*action);
    holder->insertAction(next, action);
    return action;
}

void TMenuItemInfo::WriteInto(QAction& action) const
{
    if (action.menu() != m_submenu)
        action.setMenu(m_submenu.data());
    action.setSeparator(m_separator);
    action.setText(ToQString(m_text));
    action.setIcon(GetIcon());
    action.setEnabled(m_state.enabled);
    action.setCheckable(m_state.checkable || m_state.checked);
    action.setChecked(m_state.checked);
    SetControlId(&action, m_id);
    action.setShortcuts(m_shortcuts);
    action.setStatusTip(m_prompt);
    if (m_data.isValid())
        action.setData(m_data);
}

QIcon TMenuItemInfo::GetIcon() const
{
    if (IsBitmap())
        return m_bitmap;
    QIcon icon = m_uncheckedMark;
    if (!m_checkedMark.isNull())
        icon.addPixmap(GetLargestPixmap(m_checkedMark, QIcon::Off), QIcon::Normal, QIcon::On);
    return icon;
}

QMenu* TMenuItemInfo::GetSubmenu() const
{
    return m_submenu;
}

void TMenuItemInfo::SetSubmenu(QMenu* submenu)
{
    m_submenu = submenu;
}

void TMenuItemInfo::SetText(const char* text)
{
    m_separator = false;
    m_text = text;
    m_bitmap = {};
}

void TMenuItemInfo::SetBitmap(const QIcon& bitmap)
{
    SetText("");
    m_bitmap = bitmap;
}

void TMenuItemInfo::SetSeparator()
{
    SetText("");
    m_separator = true;
}

} // namespace CorvuGui
