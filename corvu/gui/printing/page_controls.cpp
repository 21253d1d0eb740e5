#include "corvu/gui/printing/page_controls.h"

#include "corvu/gui/printing/dlg_print.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QPrinterInfo>

#include <algorithm>

namespace CorvuGui {

namespace {

using enum CDlgPrint::TControl;
using Corvu::LoadLibString;

constexpr double kMaxMarginInches = 100;

struct TMarginEdit
{
    int id;
    int (QMargins::*get)() const;
    void (QMargins::*set)(int);
};

constexpr TMarginEdit kMarginEdits[] = {
    {idLeft, &QMargins::left, &QMargins::setLeft},
    {idRight, &QMargins::right, &QMargins::setRight},
    {idTop, &QMargins::top, &QMargins::setTop},
    {idBottom, &QMargins::bottom, &QMargins::setBottom},
};

struct TLengthUnit
{
    double perInch;
    /// Enough for a stored margin to come back unchanged.
    int decimals;
    unsigned caption;
};

TLengthUnit GetLengthUnit()
{
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        return {1, 3, IDS_LIB_MARGINS_IN_INCHES};
    return {25.4, 2, IDS_LIB_MARGINS_IN_MM};
}

/// The shortest text that reads back as the same margin, so that 20 mm does not return as 19.99.
CString FormatMargin(int margin)
{
    const TLengthUnit unit = GetLengthUnit();
    QString text;
    for (int decimals = 0; decimals <= unit.decimals; ++decimals) {
        text = QString::number(margin * unit.perInch / TMargin::kUnitsPerInch, 'f', decimals);
        if (qRound64(text.toDouble() / unit.perInch * TMargin::kUnitsPerInch) == margin)
            break;
    }
    return ToCString(text);
}

std::optional<int> ParseMargin(const CString& text)
{
    bool isNumber = false;
    const double inches = ToQString(text).replace(',', '.').toDouble(&isNumber) / GetLengthUnit().perInch;
    if (!isNumber || !(inches >= 0 && inches <= kMaxMarginInches))
        return std::nullopt;
    return qRound(inches * TMargin::kUnitsPerInch);
}

QList<QPageSize> GetCommonPapers()
{
    using enum QPageSize::PageSizeId;
    return {A0, A1, A2, A3, A4, A5, B4, B5, Letter, Legal, Executive, Tabloid};
}

unsigned GetStatusText(const QPrinterInfo& device)
{
    if (device.isNull() || device.state() == QPrinter::Idle)
        return IDS_LIB_PRINTER_READY;
    return device.state() == QPrinter::Active ? IDS_LIB_PRINTER_BUSY : IDS_LIB_PRINTER_STOPPED;
}

} // namespace

void TPageControls::Show(TPageSettings& page)
{
    ShowPrinterList(page.printer);
    ChangePrinter(page.printer);
    m_items.SetDlgRadioButton(idPortrait, 2, page.printer.landscape);
    m_items.SetDlgItemText(idMarginGroup, LoadLibString(GetLengthUnit().caption));
    for (const TMarginEdit& edit : kMarginEdits)
        m_items.SetDlgItemText(edit.id, FormatMargin((page.margins.*edit.get)()));
}

void TPageControls::ShowPrinterList(const TPrinterSettings& printer)
{
    // The item's data is the printer's name; the PDF entry has none.
    auto& list = m_items.Item<QComboBox>(idPrinter);
    list.clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        list.addItem(name, name);
    list.addItem(LoadLibString(IDS_LIB_PDF_PRINTER));

    const bool wantsPrinter = printer.destination == TPrinterSettings::TDestination::Printer;
    const int index = wantsPrinter ? list.findData(printer.printerName) : -1;
    list.setCurrentIndex(index >= 0 ? index : list.count() - 1);
}

void TPageControls::ChangePrinter(TPrinterSettings& printer)
{
    printer.printerName = m_items.Item<QComboBox>(idPrinter).currentData().toString();
    const bool pdf = printer.printerName.isEmpty();
    printer.destination = pdf ? TPrinterSettings::TDestination::Pdf : TPrinterSettings::TDestination::Printer;

    const QPrinterInfo device = pdf ? QPrinterInfo() : QPrinterInfo::printerInfo(printer.printerName);
    m_items.SetDlgItemText(idStatus, LoadLibString(GetStatusText(device)));
    m_items.SetDlgItemText(idType,
                           pdf ? CString(LoadLibString(IDS_LIB_PDF_TYPE)) : ToCString(device.makeAndModel()));
    m_items.SetDlgItemText(idWhere,
                           pdf ? CString(LoadLibString(IDS_LIB_PDF_LOCATION)) : ToCString(device.location()));
    ShowPapers(device.supportedPageSizes(), printer, device.defaultPageSize());
}

void TPageControls::ShowPapers(QList<QPageSize> papers, TPrinterSettings& printer, const QPageSize& usual)
{
    m_papers = papers.isEmpty() ? GetCommonPapers() : std::move(papers);
    const auto findPaper = [this](const QPageSize& wanted) {
        return std::ranges::find_if(m_papers,
                                    [&](const QPageSize& paper) { return paper.isEquivalentTo(wanted); });
    };
    if (findPaper(printer.paper) == m_papers.end() && usual.isValid())
        printer.paper = usual;
    if (findPaper(printer.paper) == m_papers.end())
        m_papers.append(printer.paper);

    auto& list = m_items.Item<QComboBox>(idPaper);
    list.clear();
    for (const QPageSize& paper : m_papers)
        list.addItem(paper.name());
    list.setCurrentIndex(static_cast<int>(findPaper(printer.paper) - m_papers.begin()));
}

int TPageControls::Read(TPageSettings& page) const
{
    page.printer.paper = m_papers.value(m_items.Item<QComboBox>(idPaper).currentIndex(), page.printer.paper);
    page.printer.landscape = m_items.IsDlgItemChecked(idLandscape);
    for (const TMarginEdit& edit : kMarginEdits) {
        const std::optional<int> margin = ParseMargin(m_items.GetDlgItemText(edit.id));
        if (!margin)
            return edit.id;
        (page.margins.*edit.set)(*margin);
    }
    return 0;
}

} // namespace CorvuGui
