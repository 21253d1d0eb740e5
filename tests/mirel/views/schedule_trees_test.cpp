#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_job.h"
#include "mirel/app/objective_label.h"
#include "mirel/views/view_seq.h"
#include "tests/mirel/views/tree_fixture.h"

#include "corvu/gui/drawing/colors.h"
#include "corvu/gui/drawing/draw_context.h"

#include <QImage>
#include <QPainter>

#include <functional>

using namespace CorvuGui;
using namespace Testing;

namespace {

/// In the Sequence window, rows 0 and 3 are the machines and row 6 is the summary.
class ScheduleTrees : public TTreeTest
{
protected:
    ScheduleTrees() { Open(ShopSWithTwoSchedules()); }
};

TEST_F(ScheduleTrees, TheSequenceListsMachinesOperationsAndASummary)
{
    ShowTree(kSequence);
    EXPECT_THAT(Print().at(0), testing::StartsWith("1 Mch/Job Setup Start Stop Pr.tm "
                                                   "M1 0 4 J1 0 0 3 3 J2 0 4 5 1 "
                                                   "M2 0 6 J2 0 0 4 4 J1 0 4 6 2 Summary Time 1"));
    EXPECT_EQ(Text(7 + kMakespan, 4), "6");
    EXPECT_EQ(Text(7 + kTotalFlowTime, 4), "11");

    App().ClearSequences(false);
    EXPECT_EQ(GetRowCount(), 0);

    // Row 0 is the machine M, row 3 the operation of C on it and row 6 the summary.
    Open(ShopOfHugeTimes());
    EXPECT_EQ(Text(0, 4), "4294967286");
    EXPECT_EQ(Text(3, 2), "2147483648");
    EXPECT_EQ(Text(3, 3), "4294967286");
    EXPECT_EQ(Text(7 + kMakespan, 4), "4294967287");
    EXPECT_EQ(Text(7 + kTotalFlowTime, 4), "8589934582");
}

TEST_F(ScheduleTrees, TheSequenceKeepsExpansionByPositionAndSelectionByOperation)
{
    ShowTree(kSequence);
    ClickExpandBox(0);
    ClickExpandBox(6);
    Click(2);
    Click(1, Qt::ControlModifier);
    App().ActivateSchedule(Schedules()[1], false);
    EXPECT_EQ(GetExpanded(), (TRows{0, 6}));
    EXPECT_EQ(GetSelected(), TRows{2});
    EXPECT_EQ(Text(7 + kMakespan, 4), "10");
}

TEST_F(ScheduleTrees, EachKindOfSequenceRowOpensItsOwnWindow)
{
    ShowTree(kSequence);
    ClickExpandBox(0);
    const TDialogScript script([](TDialogDriver& dialog) { EXPECT_EQ(dialog.Text(IDC_WORKCENTER), "M2"); });
    DoubleClick(3);
    DoubleClick(6);
    EXPECT_TRUE(App().GetPerformanceWindow());
    DoubleClick(2);
    ASSERT_TRUE(App().GetJobWindow());
    EXPECT_EQ(App().GetJobWindow()->GetSelectedOperation(), Jobs()[1]->m_route[1]);
}

TEST_F(ScheduleTrees, AnObjectivesSymbolFillsItsCellFromATwentiethIn)
{
    struct TSequenceView : CViewSeq
    {
        using CViewSeq::CViewSeq;
        using CViewSeq::DrawCell;
    };
    const TSequenceView view(*App().GetFrame(kSequence));
    ShowTree(kSequence);

    const QRect cell(0, 10, 200, 24);
    const auto paint = [](const std::function<void(TDrawContext&)>& draw) {
        QImage image(240, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TDrawContext dc(painter);
            dc.SetTextAlign(TTextAlign::Left);
            dc.SetTextColor(kBlack);
            draw(dc);
        }
        return image;
    };
    for (const int objective : {kMakespan, kTotalWeightedTardiness}) {
        const CViewTree::TCell label{false, Row(7 + objective).object, 0};
        const QImage drawn = paint([&](TDrawContext& dc) { view.DrawCell(dc, cell, label); });
        EXPECT_TRUE(drawn == paint([&](TDrawContext& dc) {
                        DrawObjectiveLabel(dc, cell.adjusted(cell.width() / 20, 0, 0, 0), objective, true);
                    }))
            << "objective " << objective;
    }
}

TEST_F(ScheduleTrees, TheLogBooksSelectionIsTheActiveSchedule)
{
    ShowTree(kLogBook);
    EXPECT_THAT(Print().at(0), testing::EndsWith("S 1 6 6 2 11 11 11 11 T 1 10 10 2 15 15 15 15"));
    EXPECT_EQ(GetSelected(), TRows{0});
    Click(1);
    EXPECT_EQ(ActiveSchedule()->m_name, "T");
    EXPECT_EQ(GetSelected(), TRows{1});
    EXPECT_FALSE(App().GetDocument(kSequence)->IsModified());
    App().ActivateSchedule(Schedules()[0], false);
    EXPECT_EQ(GetSelected(), TRows{0});

    const TDialogScript script(Answer(IDYES));
    Press(Qt::Key_Delete);
    EXPECT_EQ(GetNames(), "T");
    EXPECT_EQ(GetSelected(), TRows{0});

    App().ClearSequences(false);
    Open(ShopOfHugeTimes());
    EXPECT_EQ(Text(0, 1 + kMakespan), "4294967287");
    EXPECT_EQ(Text(0, 1 + kTotalWeightedTardiness), "8589934582");
}

using LogBookPrinting = TTreeTest;

TEST_F(LogBookPrinting, PrintsLongScheduleNamesWhole)
{
    TWorkspaceFiles files = ShopS();
    const std::string orders = files.schedules.substr(files.schedules.find('\n'));
    files.schedules =
        "Schedule: Shifting Bottleneck / sum(wT)" + orders + "Schedule: Shifting Bottleneck / Cmax" + orders;
    Open(files);
    ShowTree(kLogBook);
    Print();

    // The last of equal words is the one in the rows, below the headers.
    std::map<std::string, QRectF> boxes;
    for (const auto& [word, box] : GetPrintedWords(GetPrintJobCount() - 1))
        boxes.insert_or_assign(word, box);
    ASSERT_THAT(boxes,
                testing::IsSupersetOf({testing::Key("Time"), testing::Key("Cmax"), testing::Key("sum(wT)")}));
    for (const char* nameEnd : {"Cmax", "sum(wT)"})
        EXPECT_LT(boxes[nameEnd].right(), boxes["Time"].left()) << nameEnd << " runs into the next column";
}

} // namespace
