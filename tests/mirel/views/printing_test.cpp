#include "tests/mirel/views/gantt_fixture.h"

#include "mirel/views/dlg_print_gantt.h"
#include "mirel/views/dlg_print_man.h"
#include "mirel/views/margin_gantt.h"

#include "corvu/foundation/app/user_profile.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/gui/printing/printer_settings.h"

using namespace CorvuGui;
using namespace Testing;
using namespace testing;

namespace {

/// The machines M0, M1, ..., through which one job passes; it ends at the makespan.
TWorkspaceFiles LongLine(int machines, int makespan)
{
    TWorkspaceFiles files{"Ordinary:\n", "Shop: Flow\nJob: J\n", "Schedule: Line\n"};
    for (int i = 0; i < machines; ++i) {
        const std::string name = "M" + std::to_string(i);
        files.machines += "Workcenter: " + name + "\n";
        files.jobs += "Oper: " + name + ";" + std::to_string(i == 0 ? makespan - machines + 1 : 1) + ";A\n";
        files.schedules += "Machine: " + name + "\nOper: J\n";
    }
    return files;
}

class GanttPrinting : public TGanttTest
{
protected:
    using enum CDlgPrintGantt::TGanttControl;

    static TMarginGantt& Margins()
    {
        return dynamic_cast<TMarginGantt&>(App().GetDocTemplate(kGanttChart).GetMargin());
    }

    /// On paper with so many inches within the margins.
    static int CountPages(int columns, int rows, int dpi, QSize inches)
    {
        Margins().m_pagesPerRow = columns;
        Margins().m_pagesPerColumn = rows;
        TDrawContext dc(TDeviceInfo{dpi, dpi, (inches + QSize(2, 2)) * dpi, 32, true});
        Gantt().ViewExUpdate(dc, &Margins(), false);
        return Gantt().ViewExGetPageMax();
    }
};

class PrintWhat : public TViewTest
{
protected:
    using enum CDlgPrintMan::TControl;

    static void Run(TDialogStep step)
    {
        const TDialogScript script(std::move(step));
        App().SendCommand(ID_WORKSPACE_PRINT);
    }

    void OpenThreeSchedules()
    {
        TWorkspaceFiles files = ShopS();
        const std::string orders = files.schedules.substr(files.schedules.find('\n'));
        files.schedules += "Schedule: Z" + orders + "Schedule: A" + orders;
        Open(files);
    }
};

} // namespace

TEST_F(GanttPrinting, SpreadsOverTheGridThatTheDialogKeeps)
{
    Open(LongLine(60, 390));
    {
        const TDialogScript script([&](TDialogDriver& print) {
            EXPECT_FALSE(print.IsEnabled(idDoNotSplit));
            print.Type(idPagesPerRow, "2");
            print.Type(idPagesPerColumn, "11");
            EXPECT_TRUE(print.IsEnabled(idDoNotSplit));
            print.SetCheck(idDoNotSplit, false);
            print.Click(IDOK);
            EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("nvalid input")));
            EXPECT_EQ(print.FocusId(), idPagesPerColumn);
            print.Type(idPagesPerColumn, "3");
            print.Click(IDOK);
        });
        Gantt().SendCommand(ID_FILE_PRINT);
    }

    const TTexts pages = GetPrintedPages(0);
    ASSERT_THAT(pages, SizeIs(6));
    EXPECT_THAT(pages[0], AllOf(StartsWith("Gantt Chart - shop.seq (Line) 1 0 "), HasSubstr(" M0 ")));
    EXPECT_THAT(pages[3], AllOf(StartsWith("Gantt Chart - shop.seq (Line) 4 200 "), HasSubstr(" M30 "),
                                Not(HasSubstr(" 400")), Not(HasSubstr("M19")), Not(HasSubstr("M41"))));
    EXPECT_THAT(pages[5], EndsWith("M59"));

    Restart();
    EXPECT_EQ(std::tuple(Margins().m_pagesPerRow, Margins().m_pagesPerColumn, Margins().m_doNotSplit),
              std::tuple(2, 3, false));
}

TEST_F(GanttPrinting, ASinglePageHasATitleButNoNumber)
{
    Open(ShopS());
    Gantt().SendCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_THAT(GetPrintedPages(0),
                ElementsAre(AllOf(StartsWith("Gantt Chart - shop.seq (S) 0 "), EndsWith("M1 M2"))));
}

TEST_F(GanttPrinting, UsesNoMorePagesThanItNeeds)
{
    Open(LongLine(2, 5));
    EXPECT_EQ(CountPages(10, 10, 600, {6, 8}), 2);
}

TEST_F(GanttPrinting, HasNoPagesBelowAPixelPerUnit)
{
    Open(LongLine(60, 390));
    EXPECT_EQ(CountPages(10, 1, 100, {1, 1}), CViewSmart::kNoPages) << "too many rows";
    EXPECT_EQ(CountPages(1, 1, 100, {1, 8}), CViewSmart::kNoPages) << "too long";
    EXPECT_EQ(CountPages(10, 1, 100, {1, 8}), 10);

    App().ClearSequences(false);
    Open(ShopOfHugeTimes());
    EXPECT_EQ(CountPages(10, 1, 100, {1, 8}), CViewSmart::kNoPages) << "a makespan beyond 32 bits";
}

TEST_F(GanttPrinting, StoredCountsAreBroughtIntoRange)
{
    Corvu::WriteUserProfileInt("Gantt Chart", "Pages per row", 0);
    Corvu::WriteUserProfileInt("Gantt Chart", "Pages per column", 5000);
    Margins().LoadReg();
    EXPECT_EQ(std::pair(Margins().m_pagesPerRow, Margins().m_pagesPerColumn), std::pair(1, 10));
}

TEST_F(PrintWhat, PrintsEverySchedulesWindowsAndThenTheOthers)
{
    OpenThreeSchedules();
    Run([](TDialogDriver& dialog) { dialog.Click(IDOK); });

    ASSERT_EQ(GetPrintJobCount(), 12);
    TTexts firstPages;
    for (int job = 0; job < 12; ++job)
        firstPages.push_back(GetPrintedPages(job).at(0));
    std::vector<Matcher<std::string>> titles;
    for (const std::string schedule : {"(A)", "(S)", "(Z)"}) {
        titles.insert(titles.end(), {StartsWith("Job Pool"), StartsWith("Sequence - shop.seq " + schedule),
                                     StartsWith("Gantt Chart - shop.seq " + schedule)});
    }
    titles.insert(titles.end(),
                  {StartsWith("Machine Park"), StartsWith("Objective Chart"), StartsWith("Log Book")});
    EXPECT_THAT(firstPages, ElementsAreArray(titles));
    EXPECT_EQ(ActiveSchedule()->m_name, "S");
    EXPECT_FALSE(App().GetDocument(kSequence)->IsModified());
}

TEST_F(PrintWhat, LeavesOutOnlyTheJobsThatAreCancelledOrFail)
{
    OpenThreeSchedules();
    // The second job is the Sequence for "A", the tenth the Machine Park.
    const TPrintFilePrompt toNextFile = SetPrintFilePrompt({});
    int prompts = 0;
    SetPrintFilePrompt([&](const CString& title) {
        switch (prompts++) {
        case 1:
            return CString();
        case 9:
            return CString(m_folder.PathOf("missing/park.pdf"));
        default:
            return toNextFile(title);
        }
    });
    Run([](TDialogDriver& dialog) { dialog.Click(IDOK); });
    SetPrintFilePrompt(toNextFile);

    EXPECT_EQ(prompts, 12);
    EXPECT_THAT(m_boxes.Take(), ElementsAre(HasSubstr("missing/park.pdf")));
    ASSERT_EQ(GetPrintJobCount(), 10);
    TTexts firstPages;
    for (int job = 0; job < 10; ++job)
        firstPages.push_back(GetPrintedPages(job).at(0));
    EXPECT_THAT(firstPages,
                ElementsAre(StartsWith("Job Pool"), StartsWith("Gantt Chart - shop.seq (A)"),
                            StartsWith("Job Pool"), StartsWith("Sequence - shop.seq (S)"),
                            StartsWith("Gantt Chart - shop.seq (S)"), StartsWith("Job Pool"),
                            StartsWith("Sequence - shop.seq (Z)"), StartsWith("Gantt Chart - shop.seq (Z)"),
                            StartsWith("Objective Chart"), StartsWith("Log Book")));
    EXPECT_EQ(ActiveSchedule()->m_name, "S");
}

TEST_F(PrintWhat, OffersOnlyWindowsWithSomethingToShow)
{
    Open({ShopS().machines, ShopS().jobs, ""});
    Run([](TDialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(idPrintFirst + int(kGanttChart)));
        EXPECT_FALSE(dialog.IsEnabled(idPageSetupFirst + int(kGanttChart)));
        EXPECT_FALSE(dialog.IsEnabled(idAllSchedulesFirst + int(kJobPool)));
        dialog.SetCheck(idPrintFirst, false);
        EXPECT_FALSE(dialog.IsEnabled(idPageSetupFirst));
        dialog.Click(IDOK);
    });
    ASSERT_EQ(GetPrintJobCount(), 1);
    EXPECT_THAT(GetPrintedPages(0), ElementsAre(StartsWith("Job Pool")));
}

TEST_F(PrintWhat, WantsAtLeastOneWindow)
{
    Open(ShopS());
    Run([&](TDialogDriver& dialog) {
        for (const int window : kAllWindows)
            dialog.SetCheck(idPrintFirst + window, false);
        dialog.Click(IDOK);
        EXPECT_THAT(m_boxes.Take(), ElementsAre("Select at least one window to print."));
        EXPECT_TRUE(dialog.IsOpen());
    });
}

TEST_F(PrintWhat, SaysOnlyOnceThatThereIsNoPrinter)
{
    OpenThreeSchedules();
    GetAppPrinterSettings() = {};
    for (const int wantsPdf : {IDNO, IDYES}) {
        m_boxes.Answer(wantsPdf);
        Run([](TDialogDriver& dialog) { dialog.Click(IDOK); });
        EXPECT_THAT(m_boxes.Take(), SizeIs(1));
        EXPECT_EQ(GetPrintJobCount(), wantsPdf == IDYES ? 12 : 0);
    }
    EXPECT_EQ(ActiveSchedule()->m_name, "S");
}
