#pragma once

#include "mirel/app/commands/command_ids.h"

#include "platform/cstring.h"

#include <QIcon>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <map>

class QAction;
class TView;

/// Stands for a separator in a list of commands.
inline constexpr unsigned kSeparator = 0;

/// Null for a command without a picture.
QIcon LoadCommandPicture(unsigned id);
/// The text as a menu must be given it to show it as it is.
QString EscapeMnemonics(const CString& text);

/// The actions that stand for commands in menus and tool bars. Each carries its number in the property "id",
/// and sends its command to a view or else to the application.
class TCommandActions : public QObject
{
public:
    enum EShortcuts { kWithShortcuts, kWithoutShortcuts };

    /// The function names the view that is asked first; it may give null.
    TCommandActions(std::function<TView*()> getView, EShortcuts shortcuts, QObject* parent);

    /// The one action of a fixed command, made on first use.
    QAction* Get(unsigned id);
    /// Appends fixed commands and separators to a menu or tool bar.
    void AddTo(QWidget& holder, std::initializer_list<unsigned> ids);
    /// An action for a menu that is filled anew whenever it opens. Its state is that of this moment.
    QAction* CreateItem(unsigned id, const QString& text, QObject& owner);

    /// Brings the enabled and checked states of the fixed commands up to date.
    void Update();

private:
    QAction* CreateAction(unsigned id, const QString& text, QObject& owner);
    void UpdateState(unsigned id, QAction& action) const;

    std::function<TView*()> m_getView;
    EShortcuts m_shortcuts;
    std::map<unsigned, QAction*> m_actions;
};
