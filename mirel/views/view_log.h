#pragma once

#include "mirel/views/view_tree.h"

/// The Log Book: every schedule with its values. The selected one is the active schedule.
class CViewLog : public CViewTree
{
public:
    explicit CViewLog(CFrmSmart& frame);

    CString GetCellText(const TCell& cell) const override;

protected:
    CDocTmpSmart* GetFileTemplate() const override;
    void BuildRows() override;
    QFont CreateCellFont(const CorvuGui::TDrawContext& dc, const TCell& cell) const override;
    void DrawCell(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const override;
    void DrawColumnHeader(CorvuGui::TDrawContext& dc, const QRect& rect, int column) const override;
    void OnSelectRow(Qt::KeyboardModifiers keys, int row) override;
    void OnOpenItem(Qt::KeyboardModifiers keys, int row) override;
    void OnDeleteItem() override;
};
