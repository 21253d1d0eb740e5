#pragma once

#include "mirel/views/view_tree.h"

/// The Sequence window: the active schedule machine by machine, and then a summary of its objectives.
class CViewSeq : public CViewTree
{
public:
    explicit CViewSeq(CFrmSmart& frame);

    CString GetCellText(const TCell& cell) const override;

protected:
    void BuildRows() override;
    ESpan GetCellSpan(const TCell& cell) const override;
    void DrawCell(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const override;
    void OnSelectRow(Qt::KeyboardModifiers keys, int row) override;
    void OnOpenItem(Qt::KeyboardModifiers keys, int row) override;
};
