#pragma once

#include "platform/cstring.h"

#include <memory>

class CFrmSmart;
class TView;

namespace CorvuGui {
class CDlgPrint;
class TMargin;
} // namespace CorvuGui

/// What the application needs from the views' room, which it cannot include.
struct TViewFactory
{
    /// The view of the frame's window. The frame takes the widget, and with it the view, as its child. The
    /// frame's template and document exist by then, but those of other windows may not.
    TView* (*createView)(CFrmSmart& frame);
    std::unique_ptr<CorvuGui::TMargin> (*createGanttMargin)(const CString& section);
    std::unique_ptr<CorvuGui::CDlgPrint> (*createGanttPrintDialog)(bool setupOnly);
    /// Asks "Print What?" and prints the chosen windows.
    void (*printAll)();
};
