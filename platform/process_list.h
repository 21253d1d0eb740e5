#pragma once

#include "platform/cstring.h"

#include <optional>
#include <vector>

struct TProcessEntry
{
    int id = 0;
    CString program; ///< the program's file; empty when the system does not tell this user
};

/// The machine's running processes; nothing when the system gives no list.
std::optional<std::vector<TProcessEntry>> ListProcesses();
