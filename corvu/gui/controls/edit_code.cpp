#include "corvu/gui/controls/edit_code.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/gui/controls/text_selection.h"
#include "corvu/gui/dialogs/dialog_items.h"
#include "platform/text_codec.h"

#include <QMimeData>
#include <QTextBlock>

namespace CorvuGui {

namespace {

constexpr int kIndent = 2;
constexpr int kPastedTabWidth = 8;

QString Blanks(int count)
{
    return QString(count, u' ');
}

int CountLeadingBlanks(const QString& line, int limit)
{
    int count = 0;
    while (count < limit && count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

/// The line, which starts in that column, with blanks for its control characters.
QString ExpandControls(const QString& line, int column)
{
    QString expanded;
    for (const QChar ch : line) {
        if (ch == u'\t')
            expanded += Blanks(kPastedTabWidth - (column + expanded.size()) % kPastedTabWidth);
        else
            expanded += Ascii::IsCntrl(ch.unicode()) ? u' ' : ch;
    }
    return expanded;
}

} // namespace

CEditCode::CEditCode(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(NoWrap);
    // Only a text that the program has set leaves nothing to undo or redo.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (document()->isUndoAvailable() || document()->isRedoAvailable())
            ShowCaretPlace();
        else
            SetLabelText({});
    });
}

void CEditCode::OnInit()
{
    QFont fixed = parentWidget() ? parentWidget()->font() : font();
    fixed.setFamilies({ToQString(Corvu::strCourier)});
    fixed.setStyleHint(QFont::Monospace);
    setFont(fixed);
}

CString CEditCode::GetTrimmedText() const
{
    CString text;
    int keptLength = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        CString line = ToCString(block.text().replace(u'\f', u' '));
        text += line.TrimRight() + Corvu::strEol;
        if (!line.IsEmpty())
            keptLength = text.GetLength();
    }
    return text.Left(keptLength);
}

int CEditCode::GetColumn() const
{
    const int start = textCursor().selectionStart();
    return start - document()->findBlock(start).position();
}

void CEditCode::ReplaceSelection(const QString& text)
{
    insertPlainText(text);
    ensureCursorVisible();
}

void CEditCode::OnTab(bool back)
{
    if (textCursor().hasSelection())
        IndentSelection(back);
    else if (!back)
        ReplaceSelection(Blanks(kIndent - GetColumn() % kIndent));
}

void CEditCode::IndentSelection(bool back)
{
    const QTextBlock first = document()->findBlock(textCursor().selectionStart());
    const int start = first.position();
    QString lines;
    QTextBlock block = first;
    for (; block.isValid() && block.position() < textCursor().selectionEnd(); block = block.next()) {
        const QString line = block.text();
        lines += back ? line.mid(CountLeadingBlanks(line, kIndent)) : Blanks(kIndent) + line;
        if (block.next().isValid())
            lines += u'\n';
    }
    const int end = block.isValid() ? block.position() : GetEndPosition(*document());

    QTextCursor replaced = MakeSelection(*document(), start, end);
    replaced.insertText(lines);
    setTextCursor(MakeSelection(*document(), start, replaced.position()));
}

void CEditCode::BreakLine()
{
    const QString line = document()->findBlock(textCursor().selectionStart()).text();
    ReplaceSelection(u'\n' + Blanks(CountLeadingBlanks(line, GetColumn())));
}

void CEditCode::insertFromMimeData(const QMimeData* source)
{
    const CString pasted = ToCString(source->text());
    QString text;
    int column = GetColumn();
    for (CorvuIO::TStringTokenizerText lines(pasted); !lines.IsEof(); column = 0) {
        text += ExpandControls(ToQString(lines.ReadStr()), column);
        if (!lines.GetLastSeparator().IsEmpty())
            text += u'\n';
    }
    if (!text.isEmpty())
        ReplaceSelection(text);
}

void CEditCode::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QPlainTextEdit::showEvent(event);
}

void CEditCode::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // One stray key would replace the whole program. The edit's own menu may have just selected it, though.
    if (event->reason() != Qt::PopupFocusReason && SelectsAll(textCursor()))
        moveCursor(QTextCursor::Start);
}

void CEditCode::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!isReadOnly() && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
        OnTab(key == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier);
    else if (!isReadOnly() && (key == Qt::Key_Return || key == Qt::Key_Enter))
        BreakLine();
    else
        QPlainTextEdit::keyPressEvent(event);
    ShowCaretPlace();
}

void CEditCode::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    ShowCaretPlace();
}

void CEditCode::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    ShowCaretPlace();
}

void CEditCode::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    ShowCaretPlace();
}

void CEditCode::SetCursorLabelWnd(QWidget* label)
{
    m_label = label;
    m_labelId = 0;
    ShowLabelText();
}

void CEditCode::SetCursorLabelWnd(int id)
{
    m_label = nullptr;
    m_labelId = id;
    ShowLabelText();
}

void CEditCode::ShowCaretPlace()
{
    const QTextCursor caret = textCursor();
    SetLabelText(QString("%1:%2").arg(caret.blockNumber() + 1).arg(caret.positionInBlock() + 1));
}

void CEditCode::SetLabelText(const QString& text)
{
    if (std::exchange(m_labelText, text) != text)
        ShowLabelText();
}

void CEditCode::ShowLabelText()
{
    QWidget* label = m_label;
    for (QWidget* host = parentWidget(); host && !label && m_labelId != 0; host = host->parentWidget())
        label = TDialogItems(*host).GetDlgItem(m_labelId);
    if (label)
        label->setProperty("text", m_labelText);
}

} // namespace CorvuGui
