#include "tests/corvu/gui/printing/printing_fixture.h"

#include "corvu/gui/drawing/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>

using namespace CorvuGui;
using namespace Testing;

namespace {

constexpr int kIdColumns = 1069;
// Changes nothing on the pages, so the sample is not made again when it is edited.
constexpr int kIdCopies = 1070;

class TColumnsMargin : public TMargin
{
public:
    using TMargin::TMargin;

    std::unique_ptr<TMargin> Clone() const override { return std::make_unique<TColumnsMargin>(*this); }
    void Copy(const TMargin& other) override { *this = dynamic_cast<const TColumnsMargin&>(other); }

    void SaveReg() const override
    {
        TMargin::SaveReg();
        Corvu::WriteUserProfileInt(GetSection(), "Columns", m_columns);
    }

    int m_columns = 1;
};

class CDlgPrintColumns : public CDlgPrint
{
public:
    CDlgPrintColumns() : CDlgPrint(false)
    {
        AddControls(TDialogForm([](QWidget& panel) {
            auto* layout = new QHBoxLayout(&panel);
            for (const int id : {kIdCopies, kIdColumns}) {
                auto* edit = new QLineEdit("1");
                SetControlId(edit, id);
                layout->addWidget(edit);
            }
        }));
        OnChange(kIdColumns, [this] { RedrawPage(true); });
    }

protected:
    int SaveAdditionalData() override
    {
        const int columns = std::atoi(GetDlgItemText(kIdColumns));
        if (columns < 1)
            return kIdColumns;
        if (std::atoi(GetDlgItemText(kIdCopies)) < 1)
            return kIdCopies;
        dynamic_cast<TColumnsMargin&>(GetWorkMargin()).m_columns = columns;
        return CDlgPrint::SaveAdditionalData();
    }
};

class PrintDialog : public TPrintingTest
{
protected:
    PrintDialog() { m_view.SetMargin(&m_margin); }

    bool Print(TDialogStep step)
    {
        const TDialogScript script(std::move(step));
        const int ended = m_view.m_timesEnded;
        const bool printed = m_view.OnFilePrint();
        EXPECT_EQ(m_view.m_timesEnded, ended + 1);
        return printed;
    }

    void ExpectRefusal(TDialogDriver& dialog, int button, const char* message, int focus = 0)
    {
        dialog.Click(button);
        EXPECT_EQ(m_boxes.Take(), TTexts{message});
        EXPECT_TRUE(dialog.IsOpen());
        if (focus != 0) {
            EXPECT_EQ(dialog.FocusId(), focus);
        }
    }

    TColumnsMargin m_margin{"Sheets"};
    CSheetsView m_view;
};

TEST(Margin, CountsFromThePrintableAreaAndIsNeverNormalised)
{
    const TDrawContext printer(TDeviceInfo{600, 600, {4800, 6400}, 32, true});
    TMargin margin;
    margin.m_right = 500;
    margin.m_top = 250;
    margin.m_bottom = 2000;
    EXPECT_EQ(margin.ComputeRect(printer), RectFromEdges(600, 150, 4500, 5200));
    margin.m_left = 9000;
    EXPECT_EQ(margin.ComputeRect(printer), RectFromEdges(5400, 150, 4500, 5200));
}

TEST_F(PrintDialog, PrintsTheChosenPagesAsPdf)
{
    EXPECT_TRUE(Print([&](TDialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(idPrinter), "PDF file");
        EXPECT_EQ(dialog.Text(idAll), "All 5 pages");
        EXPECT_FALSE(dialog.IsShown(idSelection) || dialog.IsEnabled(idFrom));

        const QImage first = dialog.Item(idSample).grab().toImage();
        dialog.Item(idSlider).setFocus();
        dialog.Press(Qt::Key_End);
        EXPECT_NE(dialog.Item(idSample).grab().toImage(), first);
        EXPECT_EQ(dialog.ToolTip(idSample), "Page 5");
        EXPECT_THAT(dialog.ToolTip(IDOK), testing::EndsWith("; prints the document"));

        dialog.Click(idRange);
        dialog.Type(idFrom, "2");
        dialog.Type(idTo, "9");
        ExpectRefusal(dialog, IDOK, "Invalid page range", idFrom);
        // A refused Apply must not turn the dialog into a page setup.
        ExpectRefusal(dialog, idApply, "Invalid page range", idFrom);
        dialog.Type(idTo, "3");
        dialog.Click(idLandscape);
        dialog.Click(IDOK);
    }));
    EXPECT_EQ(GetPrintedPages(), (TTexts{"Sheet 2", "Sheet 3"}));
    EXPECT_THAT(GetPrintedInfo(), testing::HasSubstr("Page size: 842 x 595"));
}

TEST_F(PrintDialog, ApplyStoresADerivedMarginClassAndPrintsNothing)
{
    m_view.m_createDialog = [] { return std::make_unique<CDlgPrintColumns>(); };
    EXPECT_FALSE(Print([&](TDialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(idLeft), "25.4");
        dialog.Type(kIdColumns, "0");
        ExpectRefusal(dialog, IDOK, "Invalid input", kIdColumns);
        dialog.Press(Qt::Key_Tab);
        EXPECT_EQ(dialog.FocusId(), IDOK);
        dialog.Type(kIdColumns, "3");
        dialog.Type(idTop, "wide");
        ExpectRefusal(dialog, IDOK, "Invalid input", idTop);
        dialog.Type(idTop, "400");
        ExpectRefusal(dialog, idApply, "Invalid printer settings");
        dialog.Type(idTop, "12.7");
        dialog.Click(idLandscape);
        EXPECT_EQ(m_margin.m_top, 1000);
        dialog.Click(idApply);
    }));
    EXPECT_FALSE(HasPrinted());
    EXPECT_EQ(m_margin.m_columns, 3);
    EXPECT_EQ(Corvu::GetUserProfileInt("Sheets", "Columns"), 3);
    TMargin stored("Sheets");
    stored.LoadReg();
    EXPECT_EQ(stored.m_top, 500);
    EXPECT_EQ(stored.m_left, 1000);
    EXPECT_TRUE(stored.m_landscape);
}

TEST_F(PrintDialog, OkChecksThePagesThenTheRangeThenTheOtherSettings)
{
    m_view.m_createDialog = [] { return std::make_unique<CDlgPrintColumns>(); };
    EXPECT_TRUE(Print([&](TDialogDriver& dialog) {
        dialog.Type(idTop, "400");
        dialog.Type(kIdCopies, "0");
        ExpectRefusal(dialog, IDOK, "Invalid printer settings");
        dialog.Type(kIdCopies, "1");
        dialog.Type(idTop, "12.7");
        dialog.Click(idRange);
        dialog.Type(idFrom, "2");
        dialog.Type(idTo, "9");
        dialog.Type(kIdCopies, "0");
        ExpectRefusal(dialog, IDOK, "Invalid page range", idFrom);
        dialog.Type(idTo, "3");
        ExpectRefusal(dialog, IDOK, "Invalid input", kIdCopies);
        dialog.Type(kIdCopies, "2");
        dialog.Click(IDOK);
    }));
    EXPECT_EQ(GetPrintedPages(), (TTexts{"Sheet 2", "Sheet 3"}));
}

TEST_F(PrintDialog, CancelChangesNothing)
{
    EXPECT_FALSE(Print([](TDialogDriver& dialog) {
        dialog.Type(idLeft, "5");
        dialog.Choose(idPaper, "A3");
        dialog.Press(Qt::Key_Escape);
    }));
    EXPECT_EQ(m_margin.m_left, 1000);
    EXPECT_EQ(GetAppPrinterSettings().paper.id(), QPageSize::A4);
    EXPECT_FALSE(HasPrinted());
}

TEST_F(PrintDialog, TheSelectionIsLaidOutAnew)
{
    m_view.m_selectionState = TViewEx::sbEnabled;
    Print([](TDialogDriver& dialog) {
        dialog.Click(idRange);
        dialog.Type(idFrom, "4");
        dialog.Click(idSelection);
        EXPECT_EQ(dialog.Text(idAll), "All");
        EXPECT_FALSE(dialog.IsEnabled(idRange));
        dialog.Click(IDOK);
    });
    EXPECT_EQ(GetPrintedPages(), TTexts{"Sheet 1"});
}

TEST_F(PrintDialog, DirectPrintingWithoutAPrinterOffersPdfUntilThatIsTaken)
{
    m_boxes.Answer(IDNO);
    EXPECT_FALSE(m_view.OnFilePrint(true));
    EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::HasSubstr("there is no printer")));
    EXPECT_FALSE(HasPrinted());

    m_boxes.Answer(IDYES);
    EXPECT_TRUE(m_view.OnFilePrint(true));
    EXPECT_THAT(GetPrintedPages(), testing::SizeIs(5));
    EXPECT_TRUE(m_view.OnFilePrint(true));
    EXPECT_THAT(m_boxes.Take(), testing::SizeIs(1));
}

TEST_F(PrintDialog, ThePdfPromptShowsNoBusyCursorAndSuggestsAFreeName)
{
    SetPrintFilePrompt({});
    QFileDialog().setDirectory(m_folder.PathOf("").c_str());
    const TWaitCursor wait;
    for (const char* expected : {"In_out.pdf", "In_out 2.pdf"}) {
        QTimer::singleShot(0, [] {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
        });
        ASSERT_EQ(PromptPrintFile("In/out").Str(), m_folder.PathOf(expected));
        m_folder.Write(expected, "");
    }
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintDialog, ThePropertiesAskForNoOutputFile)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            EXPECT_FALSE(edit->isVisible()) << edit->text().toStdString();
        dialog->accept();
    });
    TPrinterSettings settings;
    settings.landscape = true;
    EXPECT_TRUE(settings.EditProperties(nullptr));
    EXPECT_TRUE(settings.landscape);
}

TEST_F(PrintDialog, PageSetupHoldsForDirectPrinting)
{
    QLocale::setDefault(QLocale("en_US"));
    CDlgPrint setup(true);
    setup.m_pMargin = &m_margin;
    setup.m_strTitle = "Sheets";
    setup.LoadPrintToFile("Sheets");
    EXPECT_EQ(RunModal(setup,
                       [](TDialogDriver& dialog) {
                           EXPECT_EQ(dialog.Title(), "Page Setup: Sheets");
                           EXPECT_FALSE(dialog.IsShown(idAll) || dialog.IsShown(idApply));
                           dialog.Type(idLeft, "0.25");
                           dialog.Choose(idPaper, "A3");
                           dialog.Click(idLandscape);
                           dialog.Click(idPrintToFile);
                           dialog.Click(IDOK);
                       }),
              IDCANCEL);
    EXPECT_EQ(m_margin.m_left, 250);
    EXPECT_EQ(Corvu::GetUserProfileInt("Sheets", "Print to file"), 1);

    m_view.GetPrintAction(CSheetsView::cmdPrintDirect)->trigger();
    EXPECT_EQ(GetPrintedPages().size(), 5u);
    EXPECT_THAT(GetPrintedInfo(), testing::HasSubstr("Page size: 1191 x 842"));
    EXPECT_EQ(m_view.m_timesEnded, 1);
}

TEST_F(PrintDialog, AFailedJobIsReportedAndLeavesTheOldFile)
{
    ChoosePdf();
    m_folder.Write("job.pdf", "old");
    m_view.m_sheets = -1;
    EXPECT_FALSE(m_view.OnFilePrint(true));
    EXPECT_EQ(m_boxes.Take(), TTexts{"Invalid printer settings"});
    EXPECT_EQ(m_folder.Read("job.pdf"), "old");

    m_view.m_sheets = 1;
    SetPrintFilePrompt([&](const CString&) { return CString(m_folder.PathOf("missing/job.pdf")); });
    EXPECT_FALSE(m_view.OnFilePrint(true));
    EXPECT_THAT(m_boxes.Take(), testing::ElementsAre(testing::HasSubstr("missing/job.pdf")));
}

} // namespace
