#include "corvu/gui/printing/view_temp_ex.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/message_box.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/drawing/wait_cursor.h"
#include "corvu/gui/printing/preview_view.h"
#include "corvu/gui/printing/printer_settings.h"
#include "corvu/res/printing_texts.h"
#include "platform/safe_file.h"
#include "platform/text_codec.h"

#include <QAction>
#include <QPainter>
#include <QTemporaryDir>

namespace CorvuGui {

namespace {

/// QPrinter writes in place and does not tell of a full disk, so it gets a file of its own, and the result
/// is checked and copied.
class TPdfOutput
{
public:
    TPdfOutput(QPrinter& printer, const CString& path) : m_target(path)
    {
        if (!m_folder.isValid())
            CorvuPrivate::ThrowLibMessage(IDS_LIB_PRINT_FAILED);
        printer.setOutputFileName(GetDraftPath());
    }

    void Commit()
    {
        QFile draft(GetDraftPath());
        const QByteArray bytes = draft.open(QIODevice::ReadOnly) ? draft.readAll() : QByteArray();
        if (!bytes.endsWith("%%EOF\n"))
            CorvuPrivate::ThrowLibMessage(IDS_LIB_PRINT_FAILED);
        m_target.Write(bytes.constData(), bytes.size());
        m_target.Commit();
    }

private:
    QString GetDraftPath() const { return m_folder.filePath("draft.pdf"); }

    CSafeFile m_target;
    QTemporaryDir m_folder;
};

} // namespace

TViewPrinting::TViewPrinting(QObject& owner)
{
    for (const TCommand command : {cmdPrint, cmdPrintDirect, cmdPrintPreview}) {
        auto* action = m_actions[command - cmdPrint] = new QAction(&owner);
        SetControlId(action, command);
        QObject::connect(action, &QAction::triggered, &owner, [this, command] {
            Corvu::Guarded([&] {
                if (command == cmdPrintPreview)
                    OnFilePrintPreview();
                else
                    OnFilePrint(command == cmdPrintDirect);
            });
        });
    }
}

bool TViewPrinting::OnFilePrint(bool direct)
{
    bool printed = false;
    Corvu::Guarded([&] {
        TPrintInfo info(direct ? TPrintInfo::TMode::Direct : TPrintInfo::TMode::WithDialog);
        printed = OnPreparePrinting(info) && Print(info);
    });
    OnEndPrinting();
    return printed;
}

void TViewPrinting::OnFilePrintPreview()
{
    bool goOnToPrint = false;
    Corvu::Guarded([&] {
        TPrintInfo info(TPrintInfo::TMode::Preview);
        if (OnPreparePrinting(info))
            goOnToPrint = Preview(info);
        else
            CorvuPrivate::AfxLibMB(IDS_LIB_COMMAND_FAILED);
    });
    OnEndPrinting();
    if (goOnToPrint)
        OnFilePrint();
}

bool TViewPrinting::OnPreparePrinting(TPrintInfo& info)
{
    return ViewExPreparePrinting(info, m_margin);
}

void TViewPrinting::OnBeginPrinting(TDrawContext& dc, TPrintInfo& info)
{
    ViewExUpdate(dc, m_margin, true);
    TPrintSettings& settings = info.GetSettings();
    settings.maxPage = std::max(settings.minPage, ViewExGetPageMax());
}

void TViewPrinting::OnEndPrinting()
{
    ViewExAbortUpdate();
    OnEndPrintingCv();
}

void TViewPrinting::BeginPrinting(const QPrinter& printer, TPrintInfo& info)
{
    const TWaitCursor wait;
    TDrawContext dc(TDeviceInfo::Of(printer));
    info.drawRect = QRect(QPoint(), dc.GetDevice().size);
    OnBeginPrinting(dc, info);
}

bool TViewPrinting::Print(TPrintInfo& info)
{
    const TPrintSettings& settings = info.GetSettings();
    const auto printer = settings.printer.CreatePrinter();
    printer->setDocName(ToQString(info.title));

    std::optional<TPdfOutput> pdf;
    if (settings.printToFile || printer->outputFormat() == QPrinter::PdfFormat) {
        const CString path = PromptPrintFile(info.title);
        if (path.IsEmpty())
            return false;
        pdf.emplace(*printer, path);
    }

    BeginPrinting(*printer, info);
    PrintPages(*printer, info);
    if (pdf)
        pdf->Commit();
    return true;
}

void TViewPrinting::PrintPages(QPrinter& printer, TPrintInfo& info)
{
    const TWaitCursor wait;
    const TPrintSettings& settings = info.GetSettings();
    const int first = settings.pageNumbers ? settings.fromPage : settings.minPage;
    const int last = settings.pageNumbers ? settings.toPage : pageMaxHigh;

    // A sheet is begun only for a page that is known to exist, so that none comes out blank.
    QPainter painter;
    try {
        for (int page = first; page <= last && info.continuePrinting; ++page) {
            ViewExWaitForPage(page);
            if (!ViewExMayHavePage(page))
                break;
            if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
                CorvuPrivate::ThrowLibMessage(IDS_LIB_PRINT_FAILED);
            TDrawContext dc(painter);
            info.currentPage = page;
            OnPrint(dc, info);
        }
        if (ViewExHasUpdateFailed())
            CorvuPrivate::ThrowLibMessage(IDS_LIB_BAD_PRINTER_SETTINGS);
    } catch (...) {
        printer.abort();
        throw;
    }

    if (!painter.isActive())
        CorvuPrivate::ThrowLibMessage(IDS_LIB_BAD_PAGE_RANGE);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        CorvuPrivate::ThrowLibMessage(IDS_LIB_PRINT_FAILED);
}

bool TViewPrinting::Preview(TPrintInfo& info)
{
    const auto printer = info.GetSettings().printer.CreatePrinter();
    BeginPrinting(*printer, info);
    CPreviewViewCv preview(*this, *printer, info);
    return preview.DoModal() == IDOK;
}

} // namespace CorvuGui
