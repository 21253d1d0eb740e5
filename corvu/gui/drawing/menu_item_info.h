#pragma once

#include "platform/cstring.h"

#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QVariant>

class QAction;
class QMenu;
class QWidget;

namespace CorvuGui {

/// The command number in an action's dynamic property "id"; 0 when it has none.
int GetCommandId(const QAction& action);

/// The action of that command in a menu, menu bar or tool bar, or in a submenu of it; null for none.
QAction* FindCommand(const QWidget& menu, int command);

/// A copy of one item of a menu or menu bar, which outlives the item.
class TMenuItemInfo
{
public:
    /// What a number that names an item means.
    enum TType { byPosition, byCommand };

    struct TState
    {
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
    };

    /// A separator.
    TMenuItemInfo() = default;
    /// Reads all of the item but its data; throws CExcMessage when the menu has no such item.
    TMenuItemInfo(const QWidget& menu, int item, TType type);

    /// Writes the copy into an item; false when the menu has no such item.
    bool Apply(QWidget& menu, int item, TType type) const;
    /// Makes a new item before the given one, or at the end when there is none. The menu owns it.
    QAction* Insert(QWidget& menu, int before, TType type) const;

    bool IsText() const { return !IsSeparator() && !IsBitmap(); }
    bool IsSeparator() const { return m_separator; }
    /// The item shows a picture and no text.
    bool IsBitmap() const { return !m_bitmap.isNull(); }
    const CString& GetText() const { return m_text; }
    const QIcon& GetBitmap() const { return m_bitmap; }
    /// The picture beside the text of a checked or an unchecked item.
    const QIcon& GetChkBitmap(bool checked) const { return checked ? m_checkedMark : m_uncheckedMark; }
    int GetID() const { return m_id; }
    QMenu* GetSubmenu() const;

    void SetText(const char* text);
    void SetBitmap(const QIcon& bitmap);
    void SetSeparator();
    void SetChkBitmap(bool checked, const QIcon& mark) { (checked ? m_checkedMark : m_uncheckedMark) = mark; }
    void SetState(TState state) { m_state = state; }
    void SetID(int id) { m_id = id; }
    /// The submenu is not owned.
    void SetSubmenu(QMenu* submenu);
    void SetItemData(const QVariant& data) { m_data = data; }

private:
    void WriteInto(QAction& action) const;
    QIcon GetIcon() const;

    bool m_separator = true;
    CString m_text;
    QIcon m_bitmap;
    QIcon m_uncheckedMark;
    QIcon m_checkedMark;
    TState m_state;
    int m_id = 0;
    QList<QKeySequence> m_shortcuts;
    QString m_prompt;
    QPointer<QMenu> m_submenu;
    QVariant m_data;
};

} // namespace CorvuGui
