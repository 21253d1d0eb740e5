#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

/// The manual, beside a list of its headings.
class CHelpWindow : public QDialog
{
public:
    /// Opens the help of a window, where it can be used even while that window is a modal one, at the first
    /// heading that holds the topic; without such a heading, at the top.
    static void Show(QWidget& window, const QString& topic = {});
    /// The same for a dialog, or for the message of that number.
    static void ShowContext(QWidget& window, unsigned helpId);

private:
    explicit CHelpWindow(QWidget& parent);

    void ListHeadings();
    void GoToTopic(const QString& topic);
    void ScrollToHeading(int row);

    QListWidget* m_headings;
    QTextBrowser* m_text;
};
