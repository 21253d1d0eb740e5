#pragma once

#include "platform/cstring.h"

namespace CorvuGui {

/// Shows a QMessageBox of an MB_ type above the active window, titled with the application's name, and
/// returns the button pressed. A program with widgets says SetMessageBoxHook(ShowWidgetMessageBox).
///
/// A call from another thread waits until the user-interface thread has shown the box.
int ShowWidgetMessageBox(const CString& text, unsigned type, unsigned helpId);

} // namespace CorvuGui
