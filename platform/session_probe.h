#pragma once

// What the processes of a session are doing, as far as /proc tells.

#include "platform/process.h"

/// A process that has ended and is not yet reaped does not count.
bool IsSessionAlive(int session);

EInputWait GetSessionInputWait(int session, const std::string& terminalPath);
