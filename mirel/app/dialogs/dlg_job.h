#pragma once

#include "mirel/app/dialogs/dlg_a.h"

class TJob;
class TOperation;

/// The modeless job window: the timing of one job in the active schedule, with its dates, weight and
/// colour open to change. It shows itself when constructed, and closes through
/// `CAppMirel::CloseJobWindow`.
class CDlgJob : public CDlgA
{
public:
    explicit CDlgJob(QWidget* parent = nullptr);

    /// Selects the operation and shows its job; null shows the present job anew.
    void ShowJob(TOperation* operation);
    /// Null when there is none, or it has left the model.
    TOperation* GetSelectedOperation() const;

protected:
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TJob* GetJob() const;
    void ShowValues(const TJob& job);
    void ShowOperations(const TJob& job);
    void CommitEdit(int id);
    void TakeColor();

    TOperation* m_selected = nullptr;
};
