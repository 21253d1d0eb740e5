#pragma once

#include "corvu/foundation/text/string_buffer.h"
#include "corvu/gui/controls/control_init.h"

#include <QPlainTextEdit>

namespace CorvuGui {

/// A read-only edit that collects a log. It follows the log while the caret is at the end, and otherwise
/// leaves the reader where they are.
class CEditLog : public QPlainTextEdit, public TControlInit
{
public:
    explicit CEditLog(QWidget* parent = nullptr);

    /// A text without a final line end is continued by the next one.
    void AppendLog(const char* text);
    void ClearLog();
    /// Its lines end in CR LF, whatever they were appended with.
    const CorvuIO::TStringBufferA& GetLog() const { return m_log; }

protected:
    /// Shows what was collected until now.
    void OnInit() override;

    void OnEditBottom();
    void OnEditSelectAll();
    void OnEditCopy() { copy(); }

    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Shows the log's bytes from that one on.
    void Flush(int from);
    bool IsCaretAtEnd() const;

    CorvuIO::TStringBufferA m_log;
    bool m_showing = false;
};

} // namespace CorvuGui
