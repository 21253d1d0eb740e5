#pragma once

/// Sounds that an input was accepted, or with false that it was refused.
void SignalBeep(bool accepted);

/// How many beeps have sounded since the program started, so that a test can tell that one did.
int GetBeepCount();
