#pragma once

#include <functional>

/// Sounds that an input was accepted, or with false that it was refused.
void SignalBeep(bool accepted);

/// The model has no loudspeaker: it is silent until the application says how to beep.
void SetBeepHandler(std::function<void(bool accepted)> handler);
