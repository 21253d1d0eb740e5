#pragma once

#include "corvu/gui/dialogs/dlg_tt.h"
#include "tests/support/gui/dialog_driver.h"

#include <deque>
#include <functional>

namespace Testing {

/// What the user does in one modal dialog. A dialog that is still open afterwards is cancelled.
using TDialogStep = std::function<void(TDialogDriver&)>;

/// Answers the modal dialogs that the code under test opens while the script lives, one step each, in
/// the order in which they appear; a step may itself open further dialogs. A dialog without a step
/// fails the test and is cancelled, and a step without a dialog fails it too.
///
///     TDialogScript script([](TDialogDriver& job) { job.Type(IDC_DUE, "9"); job.Click(IDOK); });
///     app.EditJobs(selection);
class TDialogScript : private QObject
{
public:
    TDialogScript();
    explicit TDialogScript(TDialogStep first) : TDialogScript() { Then(std::move(first)); }
    ~TDialogScript() override;

    TDialogScript& Then(TDialogStep step);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    TDialogStep TakeStep();

    TDialogScript* m_outer;
    std::deque<TDialogStep> m_steps;
};

/// Runs the dialog with one step and returns the result of DoModal.
int RunModal(CorvuGui::CDlgTT& dialog, TDialogStep step);

} // namespace Testing
