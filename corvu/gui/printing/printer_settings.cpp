#include "corvu/gui/printing/printer_settings.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/drawing/window_helpers.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrinterInfo>

#include <utility>

namespace CorvuGui {

namespace {

TPrintFilePrompt& GetPrompt()
{
    static TPrintFilePrompt prompt;
    return prompt;
}

/// Jobs that follow each other may share a title; none should be led to overwrite the one before.
QString SuggestFileName(const QDir& folder, const CString& title)
{
    const QString base = ToQString(title).replace('/', '_');
    QString name = base + ".pdf";
    for (int number = 2; folder.exists(name); ++number)
        name = base + QString(" %1.pdf").arg(number);
    return name;
}

CString AskForPdfFile(const CString& title)
{
    const TModalCounter modal;
    QFileDialog dialog(FindOwnerWindow(), Corvu::LoadLibString(IDS_LIB_PRINT_TO_FILE), {},
    const TWaitCursorPause pause;
                       Corvu::LoadLibString(IDS_LIB_PDF_FILTER));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (!title.IsEmpty())
        dialog.selectFile(SuggestFileName(dialog.directory(), title));
    return dialog.exec() == QDialog::Accepted ? ToCString(dialog.selectedFiles().value(0)) : CString();
}

} // namespace

TPrinterSettings TPrinterSettings::GetDefault()
{
    TPrinterSettings settings;
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        settings.paper = QPageSize(QPageSize::Letter);

    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        printer = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().value(0));
    if (!printer.isNull()) {
        settings.destination = TDestination::Printer;
        settings.printerName = printer.printerName();
        settings.duplex = printer.defaultDuplexMode();
        if (printer.defaultPageSize().isValid())
            settings.paper = printer.defaultPageSize();
    }
    return settings;
}

std::unique_ptr<QPrinter> TPrinterSettings::CreatePrinter() const
{
    const QPrinterInfo device =
        destination == TDestination::Printer ? QPrinterInfo::printerInfo(printerName) : QPrinterInfo();
    auto printer = std::make_unique<QPrinter>(device, QPrinter::HighResolution);
    if (device.isNull())
        printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(paper);
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setColorMode(colorMode);
    if (!device.isNull()) {
        printer->setCopyCount(copies);
        printer->setCollateCopies(collate);
        printer->setDuplex(duplex);
    }
    return printer;
}

void TPrinterSettings::ReadFrom(const QPrinter& printer)
{
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    destination = native ? TDestination::Printer : TDestination::Pdf;
    printerName = native ? printer.printerName() : QString();
    paper = printer.pageLayout().pageSize();
    landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    copies = printer.copyCount();
    collate = printer.collateCopies();
    colorMode = printer.colorMode();
    duplex = printer.duplex();
}

TPrinterSettings& GetAppPrinterSettings()
{
    static TPrinterSettings settings = TPrinterSettings::GetDefault();
    return settings;
}

TPrintFilePrompt SetPrintFilePrompt(TPrintFilePrompt prompt)
{
    return std::exchange(GetPrompt(), std::move(prompt));
}

CString PromptPrintFile(const CString& title)
{
    return GetPrompt() ? GetPrompt()(title) : AskForPdfFile(title);
}

} // namespace CorvuGui
