#include "tests/mirel/views/gantt_fixture.h"

#include "mirel/app/dialogs/dlg_job.h"

#include <QScrollBar>
#include <QTest>

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GanttDrag : public TGanttTest
{
protected:
    static void PickUp(const QRect& tile)
    {
        SendMouse(Gantt(), QEvent::MouseButtonPress, tile.center());
        ASSERT_TRUE(QTest::qWaitFor([] { return Gantt().IsDragging(); }));
    }

    static void DropAt(QPoint point, Qt::KeyboardModifiers keys = {})
    {
        SendMouse(Gantt(), QEvent::MouseMove, point, keys);
        SendMouse(Gantt(), QEvent::MouseButtonRelease, point, keys);
    }

    static void Drag(const QRect& tile, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        PickUp(tile);
        DropAt(to, keys);
    }

    static TTime Makespan() { return ActiveSchedule()->m_values[kMakespan]; }
    static bool IsModified() { return App().GetDocument(kSequence)->IsModified(); }
    static Qt::CursorShape Cursor() { return Gantt().viewport()->cursor().shape(); }

    /// Such as "J1 J2|J2 J1".
    static std::string Orders()
    {
        QStringList machines;
        for (const TSequence* sequence : ActiveSchedule()->m_sequences) {
            QStringList jobs;
            for (const TOperation* operation : sequence->m_operations)
                jobs << QString(operation->m_job->m_name);
            machines << jobs.join(' ');
        }
        return machines.join('|').toStdString();
    }
};

} // namespace

TEST_F(GanttDrag, ReordersAMachineButRefusesACycle)
{
    OpenChart(ShopS());
    Drag(TileOf("J2", "M1"), TileOf("J1", "M1").center());
    EXPECT_EQ(Orders(), "J2 J1|J2 J1");
    EXPECT_EQ(Makespan(), 10);
    EXPECT_THAT(App().GetFrame(kSequence)->GetWindowText().Str(), HasSubstr(" *"));

    App().GetDocument(kSequence)->SetModifiedFlag(false);
    const QImage chart = GrabBody();
    Drag(TileOf("J1", "M2"), TileOf("J2", "M2").center());
    EXPECT_THAT(m_boxes.Take(), ElementsAre("Detected cycle at operation (M2,J1) in schedule 'S'."));
    EXPECT_EQ(Orders(), "J2 J1|J2 J1");
    EXPECT_EQ(Makespan(), 10);
    EXPECT_FALSE(IsModified());
    EXPECT_EQ(GrabBody(), chart);

    // The displayed timing must point to the restored sequences.
    Drag(TileOf("J2", "M1"), TileOf("J1", "M1").center() + QPoint(TileOf("J1", "M1").width(), 0));
    EXPECT_EQ(Orders(), "J1 J2|J2 J1");
}

TEST_F(GanttDrag, TheOldScheduleShowsBehindTheRefusal)
{
    OpenChart(ShopS());
    Drag(TileOf("J2", "M1"), TileOf("J1", "M1").center());
    std::string behindTheBox;
    const auto previous = CorvuGui::SetMessageBoxHook([&](const CString&, unsigned, unsigned) {
        App().GetMainWnd()->grab();
        behindTheBox = Orders();
        return IDOK;
    });
    Drag(TileOf("J1", "M2"), TileOf("J2", "M2").center());
    CorvuGui::SetMessageBoxHook(previous);
    EXPECT_EQ(behindTheBox, "J2 J1|J2 J1");
}

TEST_F(GanttDrag, ShiftHoldsAnOperationUntilAPlainDrop)
{
    OpenChart(ShopS());
    const QRgb jobColor = GrabBody().pixel(TileOf("J1", "M2").center());
    Drag(TileOf("J1", "M2"), {Layout().TimeToX(7) + 2, TileOf("J1", "M2").center().y()}, Qt::ShiftModifier);
    EXPECT_EQ(Makespan(), 9);
    EXPECT_NE(GrabBody().pixel(TileOf("J1", "M2").center()), jobColor) << "not crossed";
    App().GetView(kSequence)->SendCommand(ID_FILE_SAVE);
    EXPECT_THAT(m_folder.Read("shop.seq"), HasSubstr("J1;7"));

    Drag(TileOf("J1", "M2"), TileOf("J1", "M2").center());
    EXPECT_EQ(Makespan(), 6);
    EXPECT_EQ(Orders(), "J1 J2|J2 J1");
    EXPECT_TRUE(IsModified());
}

TEST_F(GanttDrag, MovesToAnotherMachineWhileScrolled)
{
    OpenChart(FlexibleShop());
    Gantt().SendCommand(ID_GANTT_LONGER);
    Gantt().SendCommand(ID_GANTT_WIDER);
    Gantt().horizontalScrollBar()->setValue(300);
    Gantt().verticalScrollBar()->setValue(60);

    const QRect tile = TileOf("J2", "A");
    Drag(tile, tile.center() + QPoint(0, Layout().m_barHeight + Layout().m_gap));
    EXPECT_EQ(Orders(), "J1|J2|J1");
    EXPECT_EQ(TileOf("J2", "A").left(), 0);
}

TEST_F(GanttDrag, ChangesNothingWithoutATarget)
{
    OpenChart(ShopS());
    const QImage chart = GrabBody();
    const QRect tile = TileOf("J2", "M1");
    const QPoint goodPlace = TileOf("J1", "M1").center();
    const auto expectUntouched = [&](const char* how) {
        EXPECT_FALSE(IsModified()) << how;
        EXPECT_EQ(GrabBody(), chart) << how;
        EXPECT_EQ(Cursor(), Qt::ArrowCursor) << how;
    };

    SendMouse(Gantt(), QEvent::MouseButtonPress, tile.center());
    DropAt(goodPlace);
    expectUntouched("released before the first tick");

    PickUp(tile);
    SendMouse(Gantt(), QEvent::MouseButtonRelease, tile.center());
    expectUntouched("a slow click");

    PickUp(tile);
    SendMouse(Gantt(), QEvent::MouseMove, goodPlace);
    EXPECT_EQ(Cursor(), Qt::BitmapCursor);
    EXPECT_NE(GrabBody(), chart) << "no marker";
    QTest::keyClick(&Gantt(), Qt::Key_Escape);
    DropAt(goodPlace);
    expectUntouched("Escape");

    PickUp(tile);
    SendMouse(Gantt(), QEvent::MouseMove, goodPlace);
    SendMouse(Gantt(), QEvent::MouseMove, TileOf("J2", "M2").center());
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    DropAt(TileOf("J2", "M2").center());
    expectUntouched("another workcenter");
}

TEST_F(GanttDrag, AMoveBeforeTheFirstTickCounts)
{
    OpenChart(ShopS());
    const QPoint place = TileOf("J1", "M1").center();
    SendMouse(Gantt(), QEvent::MouseButtonPress, TileOf("J2", "M1").center());
    SendMouse(Gantt(), QEvent::MouseMove, place);
    ASSERT_TRUE(QTest::qWaitFor([] { return Gantt().IsDragging(); }));
    SendMouse(Gantt(), QEvent::MouseButtonRelease, place);
    EXPECT_EQ(Makespan(), 10);
}

TEST_F(GanttDrag, ScrollsWhileThePointerIsOutside)
{
    OpenChart(FlexibleShop());
    Gantt().SendCommand(ID_GANTT_WIDER);
    PickUp(TileOf("J1", "A"));
    SendMouse(Gantt(), QEvent::MouseMove, {100, 400});
    const int line = Gantt().verticalScrollBar()->singleStep();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Gantt().GetScrollPosition().y() >= 2 * line; }));
}

TEST_F(GanttDrag, EndsWhenTheScheduleGoes)
{
    OpenChart(ShopS());
    const QPoint place = TileOf("J1", "M1").center();
    PickUp(TileOf("J2", "M1"));
    SendMouse(Gantt(), QEvent::MouseMove, place);
    App().ClearSequences(false);
    App().GetView(kJobPool)->SendCommand(ID_FILE_NEW);
    EXPECT_FALSE(Gantt().IsDragging());
    DropAt(place);
    SendMouse(Gantt(), QEvent::MouseButtonDblClick, place);
    EXPECT_EQ(App().GetJobWindow(), nullptr);
}

TEST_F(GanttDrag, ADoubleClickShowsTheJobAndCirclesTheOperation)
{
    OpenChart(ShopS());
    const QImage chart = GrabBody();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        SendMouse(Gantt(), type, TileOf("J2", "M1").center());
    ASSERT_NE(App().GetJobWindow(), nullptr);
    EXPECT_EQ(App().GetJobWindow()->windowTitle(), "J2");
    EXPECT_NE(GrabBody(), chart);

    App().CloseJobWindow();
    EXPECT_EQ(GrabBody(), chart);
}
