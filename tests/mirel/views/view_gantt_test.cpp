#include "tests/mirel/views/gantt_fixture.h"

#include "corvu/gui/drawing/colors.h"
#include "corvu/gui/drawing/draw_context.h"
#include "mirel/model/model.h"

#include <QApplication>
#include <QBackingStore>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace CorvuGui;
using namespace Testing;

namespace {

class GanttChart : public TGanttTest
{
protected:
    static void Send(unsigned command) { ASSERT_TRUE(Gantt().SendCommand(command)) << command; }

    /// The frame's client area as the repaints so far have left it, where `grab` would paint it all anew.
    static QImage GetPainted()
    {
        QApplication::processEvents();
        QWidget& pane = *Gantt().parentWidget();
        const auto& window = dynamic_cast<const QImage&>(*pane.backingStore()->paintDevice());
        return window.copy({pane.mapTo(pane.window(), QPoint()), pane.size()});
    }

    static QRect GetStrip(EStrip strip)
    {
        const CFrmSmart& frame = Gantt().GetFrame();
        return Gantt().GetHeaderRect(frame.GetClientRect(), frame.GetBodyRect(), strip, false);
    }
};

} // namespace

TEST_F(GanttChart, FitsTheWindowAndZoomsByPowers)
{
    OpenChart(FlexibleShop(), {800, 280});
    EXPECT_EQ(Layout().m_verticalScale, 20);
    // The gaps between the workcenters make the chart a few pixels higher than the window.
    const QScrollBar& down = *Gantt().verticalScrollBar();
    EXPECT_TRUE(down.isVisible());
    EXPECT_EQ(down.maximum(), Layout().m_totalHeight - 280);
    EXPECT_EQ(Gantt().viewport()->size(), QSize(800 - down.sizeHint().width(), 280));
    EXPECT_EQ(Layout().m_horizontalScale, Gantt().viewport()->width() / 100.0);

    Send(ID_GANTT_SHORTER);
    EXPECT_EQ(Layout().m_horizontalScale, 7.59375);
    while (Gantt().SendCommand(ID_GANTT_SHORTER)) {
    }
    EXPECT_EQ(Layout().m_horizontalScale, 1);
    Send(ID_GANTT_LONGER);
    EXPECT_EQ(Layout().m_horizontalScale, 1.5);

    Send(ID_GANTT_WIDER);
    EXPECT_EQ(Layout().m_verticalScale, 38.443359375);
    EXPECT_FALSE(Gantt().IsCommandEnabled(ID_GANTT_WIDER));
    EXPECT_TRUE(Gantt().verticalScrollBar()->isVisible());
    EXPECT_FALSE(Gantt().horizontalScrollBar()->isVisible());
    EXPECT_EQ(Gantt().viewport()->size(), Gantt().GetClientSize());
}

TEST_F(GanttChart, WheelAndKeysScrollSidewaysWithShiftOrWhenThereIsNoOtherWay)
{
    OpenChart(FlexibleShop(), {400, 140});
    const auto turnWheel = [](QWidget* over, Qt::KeyboardModifiers keys = {}) {
        QWheelEvent event({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, keys, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(over, &event);
        return Gantt().GetScrollPosition();
    };
    Send(ID_GANTT_LONGER);
    Send(ID_GANTT_LONGER);
    Send(ID_GANTT_NARROWER);
    Send(ID_GANTT_NARROWER);
    const QScrollBar& across = *Gantt().horizontalScrollBar();
    const int notch = QApplication::wheelScrollLines() * across.singleStep();
    EXPECT_EQ(turnWheel(Gantt().viewport()), QPoint(notch, 0));
    EXPECT_EQ(turnWheel(Gantt().parentWidget()), QPoint(2 * notch, 0)) << "over the ruler";
    QTest::keyClick(&Gantt(), Qt::Key_End);
    EXPECT_EQ(across.value(), across.maximum());

    while (Gantt().SendCommand(ID_GANTT_WIDER)) {
    }
    QTest::keyClick(&Gantt(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(turnWheel(Gantt().viewport(), Qt::ShiftModifier),
              QPoint(QApplication::wheelScrollLines() * across.singleStep(), 0));
    EXPECT_GT(turnWheel(Gantt().viewport()).y(), 0);
}

TEST_F(GanttChart, FittingHasLimits)
{
    OpenChart({"Ordinary:\nWorkcenter: M\n", "Shop: Single\nJob: A\nOper: M;1;A\nJob: B\nOper: M;9989;A\n",
               "Schedule: Long\nMachine: M\nOper: A\nOper: B\n"});
    EXPECT_EQ(Layout().m_horizontalScale, 0.1);
    EXPECT_EQ(Layout().m_verticalScale, 32);
    EXPECT_EQ(TileOf("A", "M").width(), 1);

    Gantt().GetFrame().close();
    EXPECT_FALSE(Gantt().ZoomToFit());

    App().ClearSequences(false);
    OpenChart(ShopOfHugeTimes());
    EXPECT_EQ(Layout().m_horizontalScale, 0.1) << "a makespan beyond 32 bits";
}

TEST_F(GanttChart, NamesTakeHalfAsMuchAgainAsTheWidestUpToTwoFifthsOfTheWindow)
{
    const auto measureNames = [] {
        TDrawContext dc(TDeviceInfo::Of(*Gantt().parentWidget()));
        dc.SetFont(App().CreateUserFont(&dc, 1, true));
        int widest = 0;
        for (const TWorkcenter* workcenter : Workcenters()) {
            for (const TMachine* machine : workcenter->m_machines)
                widest = std::max(widest, dc.GetTextExtent(machine->m_name).width());
        }
        return QSize(widest, dc.GetTextHeight());
    };
    const auto getStrips = [] {
        const CFrmSmart& frame = Gantt().GetFrame();
        return QSize(frame.GetBodyRect().left(), frame.GetBodyRect().top()) -
               QSize(frame.GetClientRect().left(), frame.GetClientRect().top());
    };

    // Short names, whose tiles are narrow.
    OpenChart(FlexibleShop());
    const QSize text = measureNames();
    EXPECT_EQ(getStrips(), QSize(int(text.width() * 1.5), int(text.height() * 1.7)));

    Restart();
    OpenChart({"Ordinary:\nWorkcenter: Cutting, planing and polishing line\n",
               "Shop: Single\nJob: A\nOper: Cutting, planing and polishing line;5;A\n",
               "Schedule: S\nMachine: Cutting, planing and polishing line\nOper: A\n"});
    const int longName = measureNames().width();
    EXPECT_EQ(getStrips().width(), int(longName * 1.5));
    CFrmSmart& frame = Gantt().GetFrame();
    frame.resize(frame.width() * 3 / 10, frame.height());
    QApplication::processEvents();
    ASSERT_LT(frame.GetClientRect().width() * 0.4, longName * 1.5);
    EXPECT_EQ(getStrips().width(), int(frame.GetClientRect().width() * 0.4));
}

TEST_F(GanttChart, OptionsNeedTheirDataAndAreRemembered)
{
    EXPECT_FALSE(Gantt().IsCommandEnabled(ID_GANTT_GRID_LINES));
    OpenChart(ShopS());
    EXPECT_FALSE(Gantt().IsCommandEnabled(ID_GANTT_LATE_JOBS));
    EXPECT_FALSE(Gantt().IsCommandEnabled(ID_GANTT_STATUS_PAIRS));
    const QImage plain = GetPainted();
    Send(ID_GANTT_JOB_NAMES);
    EXPECT_NE(GetPainted(), plain);

    Restart();
    EXPECT_FALSE(Gantt().IsCommandChecked(ID_GANTT_JOB_NAMES));
    OpenChart(ShopS());
    EXPECT_TRUE(Gantt().IsCommandChecked(ID_GANTT_JOB_NAMES));
    EXPECT_FALSE(Gantt().IsCommandChecked(ID_GANTT_GRID_LINES));
}

TEST_F(GanttChart, ShowsUnavailableTimeSetupAndWorkInTurn)
{
    OpenChart({"Ordinary:\nWorkcenter: M\nRelease: 10\nSetup: A;B;20\n",
               "Shop: Single\nJob: J\nRGB: 250;200;0\nOper: M;30;B\n", "Schedule: S\nMachine: M\nOper: J\n"});
    const QImage body = GrabBody();
    const auto colorsAt = [&](TTime time) {
        std::set<COLORREF> colors;
        const QPoint corner(Layout().TimeToX(time), TileOf("J", "M").center().y());
        for (int i = 0; i < 64; ++i)
            colors.insert(FromQColor(body.pixelColor(corner + QPoint(i % 8, i / 8))));
        return colors;
    };
    using namespace testing;
    constexpr COLORREF kJobColor = RGB(250, 200, 0);
    EXPECT_THAT(colorsAt(5), AllOf(Contains(kWhite), SizeIs(Gt(1))));
    EXPECT_THAT(colorsAt(20), AllOf(Contains(kJobColor), SizeIs(Gt(1))));
    EXPECT_THAT(colorsAt(40), ElementsAre(kJobColor));
    EXPECT_THAT(colorsAt(65), ElementsAre(GetSysColor(TSysColor::ButtonFace)));
}

TEST_F(GanttChart, TheRulerMarksTheJobWindowsCompletionBeyond32Bits)
{
    // C completes at 4294967287; at 0.1 pixels a time unit that stands at the chart's clamped right end.
    OpenChart(ShopOfHugeTimes());
    Gantt().horizontalScrollBar()->setValue(Gantt().horizontalScrollBar()->maximum());
    constexpr COLORREF kCompletionColor = RGB(0, 0, 192);
    const auto completionShown = [] {
        const QImage ruler = GetPainted().copy(GetStrip(kStripTop));
        for (int y = 0; y < ruler.height(); ++y) {
            for (int x = 0; x < ruler.width(); ++x) {
                if (FromQColor(ruler.pixelColor(x, y)) == kCompletionColor)
                    return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(completionShown());
    App().ShowJobWindow();
    App().UpdateModelessWindows(Jobs().FindKey("C")->FindOperation("N"));
    EXPECT_TRUE(completionShown());
    App().CloseJobWindow();
}

TEST_F(GanttChart, RulerAndNamesFollowScrolling)
{
    OpenChart(FlexibleShop(), {500, 140});
    for (const unsigned command : {ID_GANTT_GRID_LINES, ID_GANTT_JOB_NAMES, ID_GANTT_LONGER, ID_GANTT_WIDER})
        Send(command);
    const QImage before = GetPainted();

    constexpr int kDx = 38;
    constexpr int kDy = 22;
    Gantt().horizontalScrollBar()->setValue(kDx);
    GetPainted();
    Gantt().verticalScrollBar()->setValue(kDy);
    const QImage after = GetPainted();

    const QRect ruler = GetStrip(kStripTop).adjusted(0, 0, -kDx, 0);
    const QRect names = GetStrip(kStripLeft).adjusted(0, 0, 0, -kDy);
    EXPECT_NE(after.copy(ruler), before.copy(ruler));
    EXPECT_EQ(after.copy(ruler), before.copy(ruler.translated(kDx, 0)));
    EXPECT_EQ(after.copy(names), before.copy(names.translated(0, kDy)));

    // What was painted in slices shows no joints.
    Gantt().parentWidget()->update();
    EXPECT_EQ(GetPainted(), after);
}
