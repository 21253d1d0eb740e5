#pragma once

// The numbers of all commands. Those with a prompt of their own are listed in mirel/res/texts/commands.def;
// here are the ranges.

#include "mirel/res/commands_texts.h"

/// The dispatching rules, in the order of `ERule`.
inline constexpr unsigned ID_RULE_FIRST = 32720;
inline constexpr unsigned ID_RULE_LAST = 32727;

/// The orders of the log book: by name, and then by each objective.
inline constexpr unsigned ID_SCHEDULE_SORT_NAME = 32770;
inline constexpr unsigned ID_SCHEDULE_SORT_LAST = 32778;

inline constexpr unsigned ID_PLUGIN_LAST = 35999;
inline constexpr unsigned ID_LOG_LAST = 36999;

/// Four recent files each for the Machine Park, the Job Pool, the Sequence and the whole workspace.
inline constexpr unsigned ID_RECENT_WORKSPACE = 57628;
inline constexpr unsigned ID_RECENT_LAST = 57631;

constexpr bool IsAmong(unsigned id, unsigned first, unsigned last)
{
    return first <= id && id <= last;
}
