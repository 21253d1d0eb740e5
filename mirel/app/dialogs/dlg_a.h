#pragma once

#include "corvu/gui/dialogs/dlg.h"

#include <QStyle>

/// The base of the workbench's dialogs: data units without tool tips, and the labels and limits that
/// several forms share.
class CDlgA : public CorvuGui::CDlg
{
public:
    explicit CDlgA(CorvuGui::TDialogForm form = {}, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

    /// Turns the title "Job" into "Add Jobs", and the label "# of jobs" into "# of jobs to add".
    void MakeAddTitle();
    void AppendToTitle(const char* text);

    /// These name the controls 660 to 665, and 610 to 617. A button, or a label with a buddy, also gets a
    /// mnemonic that the dialog does not use yet.
    void SetEnvironmentLabels();
    void SetObjectiveLabels();

    /// Limits what can be typed into those of the common ID, date, time and status edits that the form has.
    void LimitTextLengths();

    /// A read-only edit has the dialog's colour, so that it does not invite typing.
    void SetReadOnly(int id, bool readOnly = true);

    /// Shows one of the desktop's message icons in the control 600.
    void SetMessageIcon(QStyle::StandardPixmap icon);

private:
    void SetLabels(int firstId, int count, CString (*getText)(int index));
};
