#include "corvu/gui/controls/edit_log.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/constants.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "corvu/gui/controls/library_menu.h"
#include "corvu/gui/controls/text_selection.h"
#include "corvu/gui/drawing/menus.h"
#include "platform/text_codec.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

namespace CorvuGui {

CEditLog::CEditLog(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(NoWrap);
}

void CEditLog::OnInit()
{
    m_showing = true;
    Flush(0);
}

void CEditLog::AppendLog(const char* text)
{
    const int from = m_log.GetLength();
    for (CorvuIO::TStringTokenizerText lines(text); !lines.IsEof();) {
        m_log += lines.ReadStr();
        if (!lines.GetLastSeparator().IsEmpty())
            m_log += Corvu::strEol;
    }
    Flush(from);
}

void CEditLog::ClearLog()
{
    m_log.Clear();
    clear();
}

bool CEditLog::IsCaretAtEnd() const
{
    return textCursor().selectionStart() >= GetEndPosition(*document());
}

void CEditLog::Flush(int from)
{
    if (!m_showing || from >= m_log.GetLength())
        return;
    const bool following = IsCaretAtEnd();
    const int anchor = textCursor().anchor();
    const int caret = textCursor().position();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());

    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQString(m_log.GetString() + from));
    if (following)
        return OnEditBottom();

    // A selection that reached the old end would have grown with the text.
    setTextCursor(MakeSelection(*document(), anchor, caret));
    verticalScrollBar()->setValue(scroll.y());
    horizontalScrollBar()->setValue(scroll.x());
}

void CEditLog::OnEditBottom()
{
    moveCursor(QTextCursor::End);
    verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
}

void CEditLog::OnEditSelectAll()
{
    selectAll();
    ensureCursorVisible();
}

void CEditLog::showEvent(QShowEvent* event)
{
    Corvu::Guarded([this] { EnsureInit(); });
    QPlainTextEdit::showEvent(event);
}

void CEditLog::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus();
    QMenu menu(this);
    AddMenuCommand(menu, cmdScrollDown, !IsCaretAtEnd(), [this] { OnEditBottom(); });
    AddMenuCommand(menu, cmdSelectAll, !SelectsAll(textCursor()), [this] { OnEditSelectAll(); });
    AddMenuCommand(menu, cmdCopy, textCursor().hasSelection(), [this] { OnEditCopy(); });
    RightClickMenu(*viewport(), menu, event->pos());
}

} // namespace CorvuGui
