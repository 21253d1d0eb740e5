// Times the repainting of the Gantt chart and of the trees, and a drop, in windows of 1600 x 900.
//
// usage: views_bench [BASE]    on BASE.mch and BASE.job, or on a generated job shop of 4,000 operations

#include "bench/bench_support.h"
#include "mirel/app/app_mirel.h"
#include "mirel/app/commands/command_ids.h"
#include "mirel/app/doc_tmp_smart.h"
#include "mirel/app/frm_smart.h"
#include "mirel/model/workspace_files.h"
#include "mirel/views/gantt_layout.h"
#include "mirel/views/view_factory.h"
#include "mirel/views/view_tree.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/app/message_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

constexpr QSize kWindowSize(1600, 900);
constexpr QSize kRoomForMainFrame(40, 160);
constexpr int kZoomSteps = 3;

void CreateWorkspace(const char* base)
{
    if (base) {
        LoadModelFile(CString(base) + ".mch", SerializeMachineFile);
        LoadModelFile(CString(base) + ".job", SerializeJobFile);
    } else {
        GenerateJobShop();
        for (TJob* job : Jobs())
            job->SetRandomColor();
    }
    App().UpdateData(kMachinePark, false);

    auto* schedule = new TSchedule;
    Schedules().Add(schedule);
    schedule->Dispatch(ERule::SPT);
    App().ActivateSchedule(schedule, false);
}

template <class TViewClass>
TViewClass& ShowOnTop(EWindow window)
{
    App().GetDocTemplate(window).ActivateFrame();
    App().GetFrame(window)->setGeometry({QPoint(), kWindowSize});
    QApplication::processEvents();
    return dynamic_cast<TViewClass&>(*App().GetView(window));
}

void MeasureRepaint(const char* name, const CViewSmart& view)
{
    QApplication::processEvents();
    Measure(name, [&] {
        view.GetFrame().Invalidate();
        view.viewport()->update();
        QApplication::processEvents();
    });
}

void MeasureTree(const char* name, EWindow window)
{
    auto& tree = ShowOnTop<CViewTree>(window);
    for (int row = 0; row < std::ssize(tree.GetRows()); ++row) {
        if (tree.GetRows()[row].IsTopLevel())
            tree.Expand(row, CViewTree::EChange::Set);
    }
    tree.verticalScrollBar()->setValue(tree.verticalScrollBar()->maximum() / 2);
    MeasureRepaint(name, tree);
}

void MeasureGantt(CViewGantt& gantt)
{
    gantt.ZoomToFit();
    MeasureRepaint("Gantt chart, whole", gantt);
    for (const unsigned option : {ID_GANTT_GRID_LINES, ID_GANTT_JOB_NAMES, ID_GANTT_LATE_JOBS})
        gantt.SendCommand(option);
    MeasureRepaint("  with all options", gantt);
    for (int i = 0; i < kZoomSteps; ++i)
        gantt.SendCommand(ID_GANTT_LONGER);
    MeasureRepaint("  zoomed in", gantt);
    gantt.ZoomToFit();
}

void SendMouse(CViewGantt& gantt, QEvent::Type type, QPoint point)
{
    QMouseEvent event(type, point, gantt.viewport()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(gantt.viewport(), &event);
}

/// Drops an operation where it is, which cannot fail and costs as much as any other drop.
void MeasureDrop(CViewGantt& gantt)
{
    QPoint point;
    const auto pickUp = [&] {
        const TOperation& operation = *ActiveSchedule()->m_sequences[0]->m_operations[0];
        point = gantt.GetScreenLayout().GetOperationRect(operation).center();
        SendMouse(gantt, QEvent::MouseButtonPress, point);
        while (!gantt.IsDragging())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        SendMouse(gantt, QEvent::MouseMove, point);
    };
    const auto drop = [&] {
        SendMouse(gantt, QEvent::MouseButtonRelease, point);
        QApplication::processEvents();
    };
    Measure("a drop and its repaint", drop, pickUp);
}

} // namespace

int main(int argc, char** argv)
{
    // The user's own settings neither count nor change.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    const QApplication application(argc, argv);

    CAppMirel app(GetViewFactory());
    app.StartEmpty();
    CorvuGui::SetMessageBoxHook({});
    app.GetMainWnd()->showNormal();
    app.GetMainWnd()->resize(kWindowSize + kRoomForMainFrame);
    const bool measured = Corvu::Guarded([&] {
        CreateWorkspace(argc > 1 ? argv[1] : nullptr);
        MeasureTree("Job Pool, expanded", kJobPool);
        MeasureTree("Sequence, expanded", kSequence);
        auto& gantt = ShowOnTop<CViewGantt>(kGanttChart);
        MeasureGantt(gantt);
        MeasureDrop(gantt);
        PrintPeakMemory();
    });
    app.ExitInstance();
    return measured ? 0 : 1;
}
