#pragma once

#include <functional>

class QWidget;

namespace CorvuGui {

/// Shows help above a window. helpId is the number of a message box's text, or 0.
using THelpHandler = std::function<void(QWidget& window, unsigned helpId)>;

/// Says what a dialog's Help button does, and F1 in a dialog or message box; without a handler, nothing.
void SetHelpHandler(THelpHandler handler);

/// Calls the handler inside the exception guard.
void ShowHelp(QWidget& window, unsigned helpId = 0);

} // namespace CorvuGui
