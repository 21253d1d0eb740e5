#pragma once

#include <QTextCursor>
#include <QTextDocument>

// Positions here are those of a QTextDocument, in which a line end is one character.

namespace CorvuGui {

inline int GetEndPosition(const QTextDocument& document)
{
    return document.characterCount() - 1;
}

/// True in an empty document too.
inline bool SelectsAll(const QTextCursor& cursor)
{
    return cursor.selectionStart() == 0 && cursor.selectionEnd() >= GetEndPosition(*cursor.document());
}

/// A cursor that selects from the anchor to the caret.
inline QTextCursor MakeSelection(QTextDocument& document, int anchor, int caret)
{
    QTextCursor cursor(&document);
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace CorvuGui
