#include "mirel/app/commands/command_actions.h"

#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_table.h"
#include "mirel/app/frm_main.h"
#include "mirel/app/pictures.h"

#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "platform/text_codec.h"

#include <QAction>

QIcon LoadCommandPicture(unsigned id)
{
    const TCommandLook* look = FindCommandLook(id);
    return look && look->picture ? LoadPicture(look->picture) : QIcon();
}

QString EscapeMnemonics(const CString& text)
{
    return ToQString(text).replace("&", "&&");
}

TCommandActions::TCommandActions(std::function<TView*()> getView, EShortcuts shortcuts, QObject* parent)
    : QObject(parent), m_getView(std::move(getView)), m_shortcuts(shortcuts)
{}

QAction* TCommandActions::Get(unsigned id)
{
    QAction*& action = m_actions[id];
    if (action)
        return action;

    action = CreateAction(id, ToQString(GetCommandText(id)), *this);
    action->setIcon(LoadCommandPicture(id));
    // Beside a picture a menu would show an on state as no more than a faint frame: menus show the check.
    if (action->isCheckable())
        action->setIconVisibleInMenu(false);
    QString toolTip = ToQString(Corvu::GetTokenAt(Corvu::LoadAppString(id), "\n", 1));
    if (const TCommandLook* look = FindCommandLook(id); look && look->shortcut) {
        const QKeySequence keys(look->shortcut);
        if (m_shortcuts == kWithShortcuts)
            action->setShortcut(keys);
        toolTip += " (" + keys.toString(QKeySequence::NativeText) + ')';
    }
    action->setToolTip(toolTip);
    return action;
}

void TCommandActions::AddTo(QWidget& holder, std::initializer_list<unsigned> ids)
{
    for (const unsigned id : ids) {
        QAction* action = id == kSeparator ? new QAction(&holder) : Get(id);
        action->setSeparator(id == kSeparator);
        holder.addAction(action);
    }
}

QAction* TCommandActions::CreateItem(unsigned id, const QString& text, QObject& owner)
{
    QAction* action = CreateAction(id, text, owner);
    UpdateState(id, *action);
    return action;
}

void TCommandActions::Update()
{
    for (const auto& [id, action] : m_actions)
        UpdateState(id, *action);
}

QAction* TCommandActions::CreateAction(unsigned id, const QString& text, QObject& owner)
{
    auto* action = new QAction(text, &owner);
    action->setProperty("id", int(id));
    action->setCheckable(IsCheckCommand(id));
    action->setStatusTip(ToQString(CFrmMain::GetMessageString(id)));
    connect(action, &QAction::triggered, this, [this, id] {
        App().GetCommandTarget(id, m_getView()).SendCommand(id);
        App().GetMainFrame()->UpdateCommands();
    });
    return action;
}

void TCommandActions::UpdateState(unsigned id, QAction& action) const
{
    const TCommandTarget& target = App().GetCommandTarget(id, m_getView());
    action.setEnabled(target.IsCommandEnabled(id));
    if (action.isCheckable())
        action.setChecked(target.IsCommandChecked(id));
}
