#pragma once

#include "corvu/foundation/app/user_profile.h"
#include "corvu/gui/drawing/text_drawing.h"
#include "corvu/gui/printing/dlg_print.h"
#include "corvu/gui/printing/view_temp_ex.h"
#include "tests/support/gui/dialog_script.h"
#include "tests/support/gui/message_boxes.h"
#include "tests/support/scratch_folder.h"

#include <QAbstractScrollArea>
#include <QLocale>
#include <QProcess>
#include <gmock/gmock.h>

namespace Testing {

/// Pages that say "Sheet N", laid out at once.
class CSheetsView : public CorvuGui::CViewTempEx<QAbstractScrollArea>
{
public:
    int m_sheets = 5;
    int m_timesEnded = 0;
    int m_lastDrawn = 0;
    TSelButtonState m_selectionState = sbHidden;
    /// Makes the dialog, if it is not to be the library's.
    std::function<std::unique_ptr<CorvuGui::CDlgPrint>()> m_createDialog;

    TSelButtonState ViewExSelectionState() const override { return m_selectionState; }

    void ViewExPrintPage(CorvuGui::TDrawContext& dc, int page) override
    {
        m_lastDrawn = page;
        dc.SetFont(CorvuGui::CreateLogicalFont(&dc, "Arial", 48));
        dc.DrawRect(m_body);
        dc.TextOut(m_body.left(), m_body.top(), QString("Sheet %1").arg(page));
    }

protected:
    Corvu::T3State ViewExUpdateFg(CorvuGui::TDrawContext& dc, const CorvuGui::TMargin* margins) override
    {
        m_body = margins ? margins->ComputeRect(dc) : QRect(QPoint(), dc.GetDevice().size);
        ViewExSetPageMax(margins && margins->m_selection ? 1 : m_sheets);
        return !m_body.isEmpty();
    }

    bool OnPreparePrinting(CorvuGui::TPrintInfo& info) override
    {
        return ViewExPreparePrinting(info, GetMargin(), m_createDialog ? m_createDialog() : nullptr);
    }

    void OnEndPrintingCv() override { ++m_timesEnded; }

private:
    QRect m_body;
};

/// Print jobs go to one PDF file in a scratch folder, on A4, with margins in millimetres.
class TPrintingTest : public testing::Test
{
protected:
    using TTexts = TMessageBoxes::TTexts;
    using enum CorvuGui::CDlgPrint::TControl;

    TPrintingTest()
    {
        QLocale::setDefault(QLocale::c());
        CorvuGui::GetAppPrinterSettings() = {};
        CorvuGui::SetPrintFilePrompt([this](const CString&) { return CString(m_folder.PathOf("job.pdf")); });
    }

    ~TPrintingTest() override
    {
        EXPECT_EQ(m_boxes.Take(), TTexts());
        CorvuGui::SetPrintFilePrompt({});
        QLocale::setDefault(QLocale::system());
    }

    static void ChoosePdf()
    {
        CorvuGui::GetAppPrinterSettings().destination = CorvuGui::TPrinterSettings::TDestination::Pdf;
    }

    bool HasPrinted() const { return m_folder.Has("job.pdf"); }

    /// The text of each printed page.
    TTexts GetPrintedPages() const
    {
        QStringList pages = Inspect("pdftotext", {"-"}).split('\f');
        pages.removeLast();
        TTexts texts;
        for (const QString& page : pages)
            texts.push_back(page.trimmed().toStdString());
        return texts;
    }

    std::string GetPrintedInfo() const { return Inspect("pdfinfo", {}).simplified().toStdString(); }

    TScratchFolder m_folder;
    TMessageBoxes m_boxes;

private:
    QString Inspect(const char* program, const QStringList& arguments) const
    {
        QProcess process;
        process.start(program, QStringList(m_folder.PathOf("job.pdf").c_str()) + arguments);
        EXPECT_TRUE(process.waitForFinished()) << program;
        return process.readAllStandardOutput();
    }
};

} // namespace Testing
