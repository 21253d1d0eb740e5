#pragma once

#include "platform/cstring.h"

#include <QMargins>
#include <QPageSize>
#include <QPrinter>

#include <functional>
#include <memory>

namespace CorvuGui {

/// Where and on what paper to print.
struct TPrinterSettings
{
    enum class TDestination {
        None, ///< the system has no default printer, and the user has chosen nothing yet
        Printer,
        Pdf,
    };

    /// The system's default printer, with the paper that is usual for it or for the user's country.
    static TPrinterSettings GetDefault();

    /// A high-resolution printer with these settings. It writes PDF unless the destination is a printer
    /// that exists. Its margins are only those that it cannot print on.
    std::unique_ptr<QPrinter> CreatePrinter() const;
    /// Lets the user change these settings in the system's print dialog, which prints nothing.
    /// Returns false when that is cancelled.
    bool EditProperties(QWidget* parent);

    TDestination destination = TDestination::None;
    QString printerName;
    QPageSize paper{QPageSize::A4};
    bool landscape = false;
    int copies = 1;
    bool collate = true;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

/// The one setting that every print job of the program starts from, and that print dialogs change on OK.
TPrinterSettings& GetAppPrinterSettings();

/// What the page-setup controls show.
struct TPageSettings
{
    TPrinterSettings printer;
    /// In thousandths of an inch.
    QMargins margins;
};

/// The page count that stands for "unknown".
inline constexpr int kUnknownPageCount = 32767;

/// What a print dialog starts from and what it hands to the print job.
struct TPrintSettings
{
    TPrinterSettings printer = GetAppPrinterSettings();
    int minPage = 1;
    int maxPage = kUnknownPageCount;
    int fromPage = 1;
    int toPage = kUnknownPageCount;

    bool selection = false;
    /// Only fromPage to toPage are wanted.
    bool pageNumbers = false;
    bool printToFile = false;

    // What the dialog offers.
    bool noSelection = false;
    bool hidePrintToFile = false;
    bool disablePrintToFile = false;
    bool disablePrinter = false;
};

/// Asks where the PDF of the document with that title goes; an empty answer cancels the job.
using TPrintFilePrompt = std::function<CString(const CString& title)>;

/// Replaces the file dialog, or brings it back for an empty prompt. Returns the previous prompt.
TPrintFilePrompt SetPrintFilePrompt(TPrintFilePrompt prompt);
CString PromptPrintFile(const CString& title);

} // namespace CorvuGui
