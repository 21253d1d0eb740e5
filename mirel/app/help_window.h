#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

/// The manual, beside a list of its headings.
class CHelpWindow : public QDialog
{
public:
    /// Opens the manual above a window, where it can be used even while that window is a modal one. Without
    /// such a heading it opens at the top.
    static void Show(QWidget& window, const QString& heading = {});
    /// The same at what is said about the window, or about the message of that number.
    static void ShowContext(QWidget& window, unsigned helpId);
    /// Until the next click or key, the pointer asks which window or dialog to show help for; a click on one
    /// opens the manual at what is said about it, Escape or any other key gives up.
    static void EnterContextMode(QWidget& window);
    /// The heading of the section on a window or dialog; empty when there is none.
    static QString FindHeading(const QString& windowTitle);

private:
    explicit CHelpWindow(QWidget& parent);

    void ListHeadings();
    void GoToHeading(const QString& heading);
    void ScrollToHeading(int row);

    QListWidget* m_headings;
    QTextBrowser* m_text;
};
