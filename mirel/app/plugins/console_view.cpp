#include "mirel/app/plugins/console_view.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/app/signal_beep.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr int kMaxLines = 5000;
/// The time for laying out a line grows with its length, and it is laid out anew with every addition.
constexpr int kMaxLineLength = 2000;
constexpr QSize kSizeInCharacters(82, 22);

QTextCharFormat CommittedFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat InputFormat()
{
    QTextCharFormat format = CommittedFormat();
    format.setForeground(QColor(0, 0, 255));
    return format;
}

bool IsControl(QChar character)
{
    return character != '\t' && character.category() == QChar::Other_Control;
}

QString LastLines(const QString& text, int count)
{
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        if (text[at] == '\n' && --count == 0)
            return text.mid(at);
    }
    return text;
}

bool WouldEdit(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste) ||
           key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
           (!key.text().isEmpty() && key.text().front().isPrint());
}

} // namespace

CConsoleView::CConsoleView(QWidget* parent) : QPlainTextEdit(parent)
{
    setFont(CorvuGui::CreateCourierFont(nullptr));
    setMaximumBlockCount(kMaxLines);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setAcceptDrops(false);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CConsoleView::UpdateProtection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CConsoleView::UpdateProtection);
    UpdateBackground();
    UpdateProtection();
}

QSize CConsoleView::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance('0') * kSizeInCharacters.width(),
            metrics.lineSpacing() * kSizeInCharacters.height()};
}

void CConsoleView::AppendText(const QString& text)
{
    const QString answer = TakeAnswer();

    QTextCursor cursor(document()->lastBlock());
    const QString ending = LastLines(ExtendLine(cursor.block().text(), text), kMaxLines);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(ending, QTextCharFormat());
    cursor.endEditBlock();

    ShowAnswer(answer);
}

/// What becomes of the last line, which may be several lines, when the text is printed after it.
QString CConsoleView::ExtendLine(QString line, const QString& text)
{
    QString finished;
    for (const QChar character : text) {
        if (character == '\r') {
            m_afterCarriageReturn = true;
        } else if (character == '\n') {
            m_afterCarriageReturn = false;
            finished += std::exchange(line, {}) + '\n';
        } else if (character == '\b') {
            line.chop(1);
        } else if (!IsControl(character)) {
            if (std::exchange(m_afterCarriageReturn, false))
                line.clear();
            if (line.size() >= kMaxLineLength && !character.isLowSurrogate())
                finished += std::exchange(line, {}) + '\n';
            line += character;
        }
    }
    return finished + line;
}

void CConsoleView::BeginInput(std::function<void(const QString&)> onAnswer)
{
    m_onAnswer = std::move(onAnswer);
    UpdateBackground();
    ShowAnswer({});
    setFocus();
}

void CConsoleView::CancelInput()
{
    TakeAnswer();
    m_onAnswer = nullptr;
    UpdateBackground();
    UpdateProtection();
}

/// Removes what the user has typed, and returns it.
QString CConsoleView::TakeAnswer()
{
    if (!IsWaiting())
        return {};
    QTextCursor cursor(document());
    cursor.setPosition(m_inputStart);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QString answer = cursor.selectedText();
    cursor.removeSelectedText();
    return answer;
}

/// Protects all present text, and puts the answer and the caret after it.
void CConsoleView::ShowAnswer(const QString& answer)
{
    moveCursor(QTextCursor::End);
    m_inputStart = textCursor().position();
    textCursor().insertText(answer, InputFormat());
    UpdateProtection();
    ensureCursorVisible();
}

void CConsoleView::CommitAnswer()
{
    const QString answer = TakeAnswer();
    const auto onAnswer = std::exchange(m_onAnswer, nullptr);
    moveCursor(QTextCursor::End);
    textCursor().insertText(answer, CommittedFormat());
    textCursor().insertText("\n", QTextCharFormat());
    m_afterCarriageReturn = false;
    UpdateBackground();
    ShowAnswer({});
    onAnswer(answer);
}

void CConsoleView::EraseBack(QTextCursor::MoveOperation reach)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        cursor.movePosition(reach, QTextCursor::KeepAnchor);
        cursor.setPosition(std::max(cursor.position(), m_inputStart), QTextCursor::KeepAnchor);
    }
    if (!cursor.hasSelection())
        SignalBeep(false);
    cursor.removeSelectedText();
    UpdateProtection();
}

void CConsoleView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && IsWaiting()) {
        CommitAnswer();
    } else if (enter) {
        event->ignore();
    } else if (IsWaiting() && isReadOnly() && WouldEdit(*event)) {
        SignalBeep(false);
        moveCursor(QTextCursor::End);
    } else if (!isReadOnly() && event->matches(QKeySequence::DeleteCompleteLine)) {
        TakeAnswer();
    } else if (!isReadOnly() && event->matches(QKeySequence::DeleteStartOfWord)) {
        EraseBack(QTextCursor::PreviousWord);
    } else if (!isReadOnly() && event->key() == Qt::Key_Backspace) {
        EraseBack(QTextCursor::PreviousCharacter);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

void CConsoleView::insertFromMimeData(const QMimeData* source)
{
    // An answer is one line, and a control character in it could signal the program.
    QString text = source->text().simplified();
    text.removeIf(IsControl);
    if (!isReadOnly())
        textCursor().insertText(text, InputFormat());
}

void CConsoleView::UpdateBackground()
{
    QPalette colors;
    if (!IsWaiting())
        colors.setColor(QPalette::Base, colors.color(QPalette::Button));
    setPalette(colors);
}

/// The view is writable just while the selection lies in the answer, which binds the mouse and the context
/// menu as well as the keys.
void CConsoleView::UpdateProtection()
{
    const bool writable = IsWaiting() && textCursor().selectionStart() >= m_inputStart;
    setTextInteractionFlags(writable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (writable && !textCursor().hasSelection() && currentCharFormat() != InputFormat())
        setCurrentCharFormat(InputFormat());
}
