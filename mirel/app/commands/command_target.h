#pragma once

#include <functional>
#include <vector>

/// Something that carries out commands: a view, or the application. It names them in its constructor:
///
///     OnCommand(ID_GANTT_FIT, [this] { ZoomToFit(); }, [] { return ActiveSchedule() != nullptr; });
///
/// A command goes to the active view, and to the application when the view does not know it. Menus and tool
/// bars ask for the states whenever the program is idle, so those tests must be cheap and change nothing.
class TCommandTarget
{
public:
    TCommandTarget() = default;
    virtual ~TCommandTarget() = default;
    TCommandTarget(const TCommandTarget&) = delete;
    TCommandTarget& operator=(const TCommandTarget&) = delete;

    bool HandlesCommand(unsigned id) const { return FindHandler(id) != nullptr; }
    /// False for a command that is not handled here.
    bool IsCommandEnabled(unsigned id) const;
    bool IsCommandChecked(unsigned id) const;

    /// Runs the command if it is enabled, and tells whether it was. An exception is reported to the user.
    bool SendCommand(unsigned id);

protected:
    /// Without a test the command is always enabled and never checked. A later handler replaces an earlier
    /// one of the same command.
    void OnCommand(unsigned id, std::function<void()> run, std::function<bool()> isEnabled = {},
                   std::function<bool()> isChecked = {});
    /// The same for the commands from `first` to `last`; the functions are given the command.
    void OnCommandRange(unsigned first, unsigned last, std::function<void(unsigned)> run,
                        std::function<bool(unsigned)> isEnabled = {},
                        std::function<bool(unsigned)> isChecked = {});

private:
    struct THandler
    {
        unsigned first;
        unsigned last;
        std::function<void(unsigned)> run;
        std::function<bool(unsigned)> isEnabled;
        std::function<bool(unsigned)> isChecked;
    };

    const THandler* FindHandler(unsigned id) const;

    std::vector<THandler> m_handlers;
};
