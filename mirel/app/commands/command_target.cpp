#include "mirel/app/commands/command_target.h"

#include "corvu/foundation/app/guard.h"

#include <algorithm>

namespace {

template <class TResult>
std::function<TResult(unsigned)> IgnoringCommand(std::function<TResult()> function)
{
    if (!function)
        return {};
    return [function = std::move(function)](unsigned) { return function(); };
}

} // namespace

bool TCommandTarget::IsCommandEnabled(unsigned id) const
{
    const THandler* handler = FindHandler(id);
    return handler && (!handler->isEnabled || handler->isEnabled(id));
}

bool TCommandTarget::IsCommandChecked(unsigned id) const
{
    const THandler* handler = FindHandler(id);
    return handler && handler->isChecked && handler->isChecked(id);
}

bool TCommandTarget::SendCommand(unsigned id)
{
    bool enabled = false;
    Corvu::Guarded([&] {
        enabled = IsCommandEnabled(id);
        if (enabled)
            FindHandler(id)->run(id);
    });
    return enabled;
}

void TCommandTarget::OnCommand(unsigned id, std::function<void()> run, std::function<bool()> isEnabled,
                               std::function<bool()> isChecked)
{
    OnCommandRange(id, id, IgnoringCommand(std::move(run)), IgnoringCommand(std::move(isEnabled)),
                   IgnoringCommand(std::move(isChecked)));
}

void TCommandTarget::OnCommandRange(unsigned first, unsigned last, std::function<void(unsigned)> run,
                                    std::function<bool(unsigned)> isEnabled,
                                    std::function<bool(unsigned)> isChecked)
{
    m_handlers.push_back({first, last, std::move(run), std::move(isEnabled), std::move(isChecked)});
}

const TCommandTarget::THandler* TCommandTarget::FindHandler(unsigned id) const
{
    const auto found = std::find_if(m_handlers.rbegin(), m_handlers.rend(), [id](const THandler& handler) {
        return handler.first <= id && id <= handler.last;
    });
    return found == m_handlers.rend() ? nullptr : &*found;
}
