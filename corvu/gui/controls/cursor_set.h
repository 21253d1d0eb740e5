#pragma once

#include <QCursor>

namespace CorvuGui {

/// Shows a cursor everywhere until TCursorSet::RestoreCursor; there is one drag at a time.
void ShowDragCursor(const QCursor& cursor);

/// The cursors of a drag inside a control.
class TCursorSet
{
public:
    /// The time between two steps of the automatic scrolling.
    static constexpr int kScrollIntervalMs = 150;

    void Init();
    void Clear() { *this = {}; }
    void SetCursor(bool allowed, bool copy) const;
    static void RestoreCursor();

private:
    QCursor m_move;
    QCursor m_copy;
    QCursor m_noDrop;
};

} // namespace CorvuGui
