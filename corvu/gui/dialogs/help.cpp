#include "corvu/gui/dialogs/help.h"

#include "corvu/foundation/app/guard.h"

namespace CorvuGui {
namespace {

THelpHandler& Handler()
{
    static THelpHandler handler;
    return handler;
}

} // namespace

void SetHelpHandler(THelpHandler handler)
{
    Handler() = std::move(handler);
}

void ShowHelp(QWidget& window, unsigned helpId)
{
    if (Handler())
        Corvu::Guarded([&] { Handler()(window, helpId); });
}

} // namespace CorvuGui
