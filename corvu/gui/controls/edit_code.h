#pragma once

#include "corvu/gui/controls/control_init.h"
#include "platform/cstring.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace CorvuGui {

/// An edit for program text: Tab and Shift+Tab indent by two blanks, Enter keeps the indentation, and
/// pasted tabs become blanks. A label elsewhere can show the caret's place as "line:column".
class CEditCode : public QPlainTextEdit, public TControlInit
{
public:
    explicit CEditCode(QWidget* parent = nullptr);

    /// The label: any widget with a text, or else a control of the edit's dialog.
    void SetCursorLabelWnd(QWidget* label);
    void SetCursorLabelWnd(int id);

    /// The text without white space at the ends of lines or empty lines at its end. Each line ends in CR LF.
    CString GetTrimmedText() const;

protected:
    /// Takes the parent's font with a fixed pitch.
    void OnInit() override;

    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// Counted from 0, at the start of the selection.
    int GetColumn() const;
    void OnTab(bool back);
    void IndentSelection(bool back);
    void BreakLine();
    void ReplaceSelection(const QString& text);

    void ShowCaretPlace();
    void SetLabelText(const QString& text);
    void ShowLabelText();

    QPointer<QWidget> m_label;
    int m_labelId = 0;
    QString m_labelText;
};

} // namespace CorvuGui
