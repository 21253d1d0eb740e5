#pragma once

#include "mirel/app/signal_beep.h"
#include "mirel/views/view_tree.h"
#include "tests/mirel/views/view_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Testing {

/// Works one tree window as a user does, and counts the beeps.
class TTreeTest : public TViewTest
{
protected:
    using TRows = std::vector<int>;

    /// The beeps that sounded since the test began.
    int Beeps() const { return GetBeepCount() - m_beepsBefore; }

    void ShowTree(EWindow window, QSize size = {600, 300}) { m_tree = &Show<CViewTree>(window, size); }

    const CViewTree::TElement& Row(int row) const { return m_tree->GetRows().at(row); }
    int GetRowCount() const { return int(m_tree->GetRows().size()); }

    std::string Text(int row, int column) const
    {
        return m_tree->GetCellText({Row(row).IsTopLevel(), Row(row).object, column}).Str();
    }

    /// The names in the first column, with blanks between them.
    std::string GetNames() const
    {
        std::string names;
        for (int row = 0; row < GetRowCount(); ++row)
            names += (row > 0 ? " " : "") + Text(row, 0);
        return names;
    }

    TRows FindRows(bool CViewTree::TElement::*flag) const
    {
        TRows rows;
        for (int row = 0; row < GetRowCount(); ++row) {
            if (Row(row).*flag)
                rows.push_back(row);
        }
        return rows;
    }
    TRows GetSelected() const { return FindRows(&CViewTree::TElement::selected); }
    TRows GetExpanded() const { return FindRows(&CViewTree::TElement::expanded); }

    void Click(int row, Qt::KeyboardModifiers keys = {}) const
    {
        SendMouse(*m_tree, QEvent::MouseButtonPress, Row(row).rect.center(), keys);
    }

    void DoubleClick(int row) const
    {
        Click(row);
        SendMouse(*m_tree, QEvent::MouseButtonDblClick, Row(row).rect.center());
    }

    void ClickExpandBox(int row) const
    {
        SendMouse(*m_tree, QEvent::MouseButtonPress, m_tree->GetExpandBox(row).center());
    }

    void Press(Qt::Key key) const
    {
        QKeyEvent event(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(m_tree, &event);
    }

    /// One text for each page, without the title.
    TTexts Print() const
    {
        EXPECT_TRUE(m_tree->OnFilePrint(true));
        TTexts pages = GetPrintedPages(GetPrintJobCount() - 1);
        for (std::string& page : pages)
            page.erase(0, m_tree->GetFrame().GetWindowText().GetLength() + 1);
        return pages;
    }

    static TDialogStep Answer(int button)
    {
        return [button](TDialogDriver& dialog) { dialog.Click(button); };
    }

    CViewTree* m_tree = nullptr;
    const int m_beepsBefore = GetBeepCount();
};

} // namespace Testing
