#include "corvu/gui/controls/library_menu.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "platform/text_codec.h"

#include <QMenu>

namespace CorvuGui {

QAction* AddMenuCommand(QMenu& menu, TMenuCommand command, bool enabled, std::function<void()> handler)
{
    QAction* action = menu.addAction(ToQString(Corvu::LoadLibString(command)));
    SetControlId(action, command);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered,
                     [handler = std::move(handler)] { Corvu::Guarded(handler); });
    return action;
}

} // namespace CorvuGui
