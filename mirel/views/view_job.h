#pragma once

#include "mirel/views/view_tree.h"

class TJob;
class TOperation;

/// The Job Pool: the jobs with their operations, their times in the active schedule, and the commands that
/// add, edit and delete both.
class CViewJob : public CViewTree
{
public:
    explicit CViewJob(CFrmSmart& frame);

    CString GetCellText(const TCell& cell) const override;

protected:
    void BuildRows() override;
    ESpan GetCellSpan(const TCell& cell) const override;
    bool IsCellShown(const TCell& cell) const override;
    QFont CreateCellFont(const CorvuGui::TDrawContext& dc, const TCell& cell) const override;
    void DrawCell(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const override;
    void OnSelectRow(Qt::KeyboardModifiers keys, int row) override;
    void OnOpenItem(Qt::KeyboardModifiers keys, int row) override;
    void OnDeleteItem() override;

private:
    void DrawOperationBar(CorvuGui::TDrawContext& dc, const QRect& rect, const TOperation& operation) const;
    /// The row's own job, or that of its operation.
    TJob& GetJobOfRow(int row) const;

    bool CanAddOperation() const;
    void OnAddJobs();
    void OnEditJobs();
    void OnDeleteJobs();
    void OnAddOperation();
    void OnEditOperation();
    void OnDeleteOperations();

    /// The processing time whose bar fills its cell.
    int m_largestTime = 1;
};
