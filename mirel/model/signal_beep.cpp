#include "mirel/model/signal_beep.h"

#include <utility>

namespace {

std::function<void(bool)>& BeepHandler()
{
    static std::function<void(bool)> handler;
    return handler;
}

} // namespace

void SignalBeep(bool accepted)
{
    if (BeepHandler())
        BeepHandler()(accepted);
}

void SetBeepHandler(std::function<void(bool)> handler)
{
    BeepHandler() = std::move(handler);
}
