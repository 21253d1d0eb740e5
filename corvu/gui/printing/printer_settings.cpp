#include "corvu/gui/printing/printer_settings.h"

#include "corvu/foundation/app/message_box.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/gui/drawing/window_helpers.h"
#include "corvu/res/printing_texts.h"
#include "platform/text_codec.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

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
    const TWaitCursorPause pause;
    QFileDialog dialog(FindOwnerWindow(), Corvu::LoadLibString(IDS_LIB_PRINT_TO_FILE), {},
                       Corvu::LoadLibString(IDS_LIB_PDF_FILTER));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (!title.IsEmpty())
        dialog.selectFile(SuggestFileName(dialog.directory(), title));
    return dialog.exec() == QDialog::Accepted ? ToCString(dialog.selectedFiles().value(0)) : CString();
}

/// The system's print dialog without what speaks of a job: "Print", the page range and the output file.
class CDlgPrinterSettings : public QPrintDialog
{
public:
    CDlgPrinterSettings(QPrinter& printer, QWidget* parent) : QPrintDialog(&printer, parent)
    {
        setWindowTitle(Corvu::LoadLibString(IDS_LIB_PRINTER_PROPERTIES));
        const auto* buttons = findChild<QDialogButtonBox*>();
        if (QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
            print->setText(Corvu::LoadLibString(IDS_LIB_PROPERTIES_OK));
    }

    // The base fills and shows its controls anew each time it appears.
    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (visible)
            HideJobControls();
    }

private:
    void HideJobControls()
    {
        // OK tests the output file, and would ask before "overwriting" one of the user's.
        if (auto* file = findChild<QLineEdit*>("filename"))
            file->setText(m_scratch.filePath("unused.pdf"));
        for (const char* name : {"lOutput", "filename", "fileBrowser", "gbPrintRange"}) {
            if (auto* control = findChild<QWidget*>(name))
                control->hide();
        }
    }

    QTemporaryDir m_scratch;
};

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

bool TPrinterSettings::EditProperties(QWidget* parent)
{
    const auto device = CreatePrinter();
    if (CDlgPrinterSettings(*device, parent).exec() != QDialog::Accepted)
        return false;

    const QPrinter& printer = *device;
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    destination = native ? TDestination::Printer : TDestination::Pdf;
    printerName = native ? printer.printerName() : QString();
    paper = printer.pageLayout().pageSize();
    landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    copies = printer.copyCount();
    collate = printer.collateCopies();
    colorMode = printer.colorMode();
    duplex = printer.duplex();
    return true;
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
