#pragma once

#include "mirel/views/view_tree.h"

/// The Machine Park: the workcenters, each with its machines when they are flexible, and the commands that
/// add, edit and delete both.
class CViewMch : public CViewTree
{
public:
    explicit CViewMch(CFrmSmart& frame);

    CString GetCellText(const TCell& cell) const override;

protected:
    void BuildRows() override;
    ESpan GetCellSpan(const TCell& cell) const override;
    void DrawCell(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const override;
    void OnOpenItem(Qt::KeyboardModifiers keys, int row) override;
    void OnDeleteItem() override;

private:
    void OnAddWorkcenter();
    void OnDeleteWorkcenters();
    void OnAddMachines();
    void OnDeleteMachines();
};
