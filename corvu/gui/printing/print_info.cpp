#include "corvu/gui/printing/print_info.h"

#include "corvu/gui/printing/dlg_print.h"

namespace CorvuGui {

TPrintInfo::TPrintInfo(TMode mode) : mode(mode) {}

TPrintInfo::~TPrintInfo() = default;

TPrintSettings& TPrintInfo::GetSettings() const
{
    return dialog->GetPrintSettings();
}

} // namespace CorvuGui
