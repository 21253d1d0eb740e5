#pragma once

#include <QPlainTextEdit>

#include <functional>

/// Shows what a console program prints, and lets the user type the line that it waits for. Only that line
/// can be edited. Of a very long output the end is kept.
class CConsoleView : public QPlainTextEdit
{
public:
    explicit CConsoleView(QWidget* parent = nullptr);

    /// Adds output, before an answer that is being typed. Text that follows a carriage return replaces the
    /// last line.
    void AppendText(const QString& text);

    /// Lets the user type a line, which Enter hands to the function.
    void BeginInput(std::function<void(const QString& line)> onAnswer);
    /// Takes the offer back; what was typed so far goes.
    void CancelInput();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool IsWaiting() const { return bool(m_onAnswer); }
    QString ExtendLine(QString line, const QString& text);
    QString TakeAnswer();
    void ShowAnswer(const QString& answer);
    void CommitAnswer();
    void EraseBack(QTextCursor::MoveOperation reach);
    void UpdateBackground();
    void UpdateProtection();

    std::function<void(const QString&)> m_onAnswer;
    int m_inputStart = 0;
    bool m_afterCarriageReturn = false;
};
