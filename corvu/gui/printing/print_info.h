#pragma once

#include "platform/cstring.h"

#include <QRect>

#include <memory>

namespace CorvuGui {

class CDlgPrint;
struct TPrintSettings;

/// The state of one print job or preview.
struct TPrintInfo
{
    enum class TMode {
        WithDialog,
        Direct, ///< on the program's current printer, unasked
        Preview,
    };

    explicit TPrintInfo(TMode mode);
    ~TPrintInfo();

    bool IsPreview() const { return mode == TMode::Preview; }
    /// Those of the dialog, which must have been set.
    TPrintSettings& GetSettings() const;

    TMode mode;
    /// Set when printing is prepared; holds the job's settings even if it is never shown.
    std::unique_ptr<CDlgPrint> dialog;
    CString title;
    int currentPage = 1;
    /// The printable area of the page.
    QRect drawRect;
    /// Cleared to end the job after the current page.
    bool continuePrinting = true;
};

} // namespace CorvuGui
