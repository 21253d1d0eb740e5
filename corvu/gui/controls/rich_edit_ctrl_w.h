#pragma once

#include <QTextEdit>

namespace CorvuGui {

/// A rich edit with the library's context menu, which at first offers Select All and Copy.
class CRichEditCtrlW : public QTextEdit
{
public:
    explicit CRichEditCtrlW(QWidget* parent = nullptr) : QTextEdit(parent) {}

    /// With `all`, the menu also has Scroll down and Select Paragraph.
    void EnablePopupMenu(bool all) { m_popupMode = all ? TPopupMode::Full : TPopupMode::Short; }
    void DisablePopupMenu() { m_popupMode = TPopupMode::None; }

    bool IsAllSelected() const;
    bool IsAllUnselected() const { return !textCursor().hasSelection(); }
    /// Gives the text the ground of a dialog.
    void SetGray();

protected:
    /// May change the menu before it is shown, or refuse it.
    virtual bool ModifyPopupMenu(QMenu& menu);

    void OnEditBottom() { moveCursor(QTextCursor::End); }
    void OnEditSelectAll() { selectAll(); }
    /// Widens the selection to the nearest empty lines.
    void OnEditSelectPar();
    void OnEditCopy() { copy(); }

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class TPopupMode { None, Short, Full };

    TPopupMode m_popupMode = TPopupMode::Short;
};

} // namespace CorvuGui
