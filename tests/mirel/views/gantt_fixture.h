#pragma once

#include "mirel/views/gantt_layout.h"
#include "tests/mirel/views/view_fixture.h"

namespace Testing {

/// Workcenter A with the machines A1 and A2, and B with B1. J1 runs on A1 until 40 and on B1 until 90; J2 on
/// A1 from 40 to 50.
inline TWorkspaceFiles FlexibleShop()
{
    return {"Flexible:\nWorkcenter: A\nMachine: A1\nMachine: A2\nWorkcenter: B\nMachine: B1\n",
            "Shop: Job\n"
            "Job: J1\nRGB: 250;200;0\nOper: A;40;A\nOper: B;50;A\n"
            "Job: J2\nRGB: 0;200;250\nOper: A;10;A\n",
            "Schedule: F\nMachine: A;A1\nOper: J1\nOper: J2\nMachine: B;B1\nOper: J1\n"};
}

class TGanttTest : public TViewTest
{
protected:
    /// Shows the workspace's chart, fitted to that size.
    void OpenChart(const TWorkspaceFiles& files, QSize size = {800, 280})
    {
        Open(files);
        ASSERT_TRUE(Show<CViewGantt>(kGanttChart, size).ZoomToFit());
    }

    static CViewGantt& Gantt() { return dynamic_cast<CViewGantt&>(*App().GetView(kGanttChart)); }
    static CViewGantt::TDDGantt& Layout() { return Gantt().GetScreenLayout(); }

    static QRect TileOf(const char* job, const char* workcenter)
    {
        return Layout().GetOperationRect(*Jobs().FindKey(job)->FindOperation(workcenter));
    }

    static QImage GrabBody() { return Gantt().viewport()->grab().toImage(); }
};

} // namespace Testing
