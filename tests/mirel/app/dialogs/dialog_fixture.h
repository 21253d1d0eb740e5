#pragma once

#include "mirel/app/app_mirel.h"
#include "mirel/app/dialogs/control_ids.h"
#include "tests/support/app/workbench.h"
#include "tests/support/gui/dialog_script.h"

namespace Testing {

/// An operation of a job that a test makes.
struct TStep
{
    const char* workcenter;
    int time;
    char status = kDefaultStatus;
};

/// The running workbench, with short ways to fill its model.
class TDialogTest : public TWorkbenchTest
{
protected:
    using TTexts = TMessageBoxes::TTexts;

    /// An ordinary shop of the workcenters W1, W2, ...
    static void MakeShop(EShopType type, int workcenters);
    static TJob& AddJob(const char* name, std::initializer_list<TStep> route, int due = 0);
    /// Adds the schedule of the rule EDD to the log book, and activates it.
    static TSchedule& AddSchedule(const char* name = "EDD");

    static void EditJobs(std::initializer_list<TJob*> jobs, TDialogStep step);
    /// Saves the machines and jobs, and opens them again.
    void Reopen();

    static bool IsModified(EWindow window);
    /// Such as "W1;3;A W2;4;B".
    static std::string RouteOf(const char* jobName);
};

/// The texts that painting the widget draws, in the order drawn, joined by "|". Owner-drawn lists keep no
/// texts of their own, so this is how their columns are read.
std::string PaintedTexts(QWidget& widget);

/// A step that presses one button.
TDialogStep Click(int id);

} // namespace Testing
