#pragma once

#include "corvu/gui/printing/printer_settings.h"

namespace CorvuGui {

class TDialogItems;

/// The print dialog's controls for the printer, the paper, the orientation and the margins.
/// Margins are shown in the unit of the user's country.
class TPageControls
{
public:
    explicit TPageControls(const TDialogItems& items) : m_items(items) {}

    /// Lists the printers and shows all the settings. A printer that is gone gives way to the PDF entry,
    /// and a paper that the printer lacks to its usual one.
    void Show(TPageSettings& page);
    /// Takes the printer that the user chose, and shows its details and papers.
    void ChangePrinter(TPrinterSettings& printer);
    /// Returns the id of a margin's edit that holds no length, or else 0.
    int Read(TPageSettings& page) const;

private:
    void ShowPrinterList(const TPrinterSettings& printer);
    void ShowPapers(QList<QPageSize> papers, TPrinterSettings& printer, const QPageSize& usual);

    const TDialogItems& m_items;
    QList<QPageSize> m_papers;
};

} // namespace CorvuGui
