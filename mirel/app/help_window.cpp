#include "mirel/app/help_window.h"

#include "mirel/res/model_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace {

constexpr char kObjectName[] = "help";
constexpr QSize kPreferredSize(900, 640);
constexpr int kHeadingsWidth = 230;
constexpr int kTextMargin = 16;
constexpr int kCellPadding = 4;
constexpr int kDeepestListedLevel = 3;

struct TTopic
{
    const char* subject;
    const char* heading;
};

/// The first line whose subject is a part of a window's title names the manual's section on that window.
constexpr TTopic kTopics[] = {
    {"Print", "Printing"},
    {"Page", "Printing"},
    {"Plug-In", "By a heuristic"},
    {"Algorithm", "By a heuristic"},
    {"Objective Function", "By a heuristic"},
    {"Parameter", "By a dispatching rule"},
    {"Manual Entry", "By hand"},
    {"Objective", "Comparing schedules"},
    {"Perfomance", "Comparing schedules"},
    {"Machine Park", "The six windows"},
    {"Job Pool", "The six windows"},
    {"Sequence", "The six windows"},
    {"Gantt Chart", "The six windows"},
    {"Log Book", "The six windows"},
    {"Options", "Tools"},
    {"Invalid job", "Building schedules"},
    {"Schedule Conflict", "Building schedules"},
    {"Route", "Starting a workspace"},
    {"Workspace", "Starting a workspace"},
    {"Orvik", "Starting a workspace"},
    {"Workcenter", "Shops and jobs"},
    {"Machine", "Shops and jobs"},
    {"Setup", "Shops and jobs"},
    {"Job", "Shops and jobs"},
    {"Operation", "Shops and jobs"},
};

QString ReadManual()
{
    QFile file(":/mirel/docs/manual.md");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

/// Markdown's tables come cramped and with double lines; this leaves one thin line below each row.
void TidyTable(QTextTable& table, const QBrush& lines)
{
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding);
    format.setTopMargin(kTextMargin / 2);
    format.setBottomMargin(kTextMargin / 2);
    table.setFormat(format);

    QTextTableCellFormat underlined;
    underlined.setBottomBorder(1);
    underlined.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    underlined.setBottomBorderBrush(lines);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column)
            table.cellAt(row, column).setFormat(underlined);
    }
}

/// The heading of the section on the workbench window or dialog that holds a widget.
QString HeadingAt(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(widget) || widget->isWindow())
            return CHelpWindow::FindHeading(widget->windowTitle());
    }
    return {};
}

constexpr char kContextModeName[] = "contextHelp";

/// Takes the next click or key of the whole application, and then goes.
class TContextHelpMode : public QObject
{
public:
    explicit TContextHelpMode(QWidget& window) : QObject(&window), m_window(&window)
    {
        setObjectName(kContextModeName);
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    }
    ~TContextHelpMode() override { QApplication::restoreOverrideCursor(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The press travels from the window system's window to the widget under the pointer and up
            // its parents: the first widget is the one clicked.
            if (!m_pressed && qobject_cast<QWidget*>(watched)) {
                m_pressed = true;
                m_heading = HeadingAt(static_cast<QWidget*>(watched));
            }
            return m_pressed;
        case QEvent::MouseButtonRelease:
            // The click ends with its release, which must not reach a button or a menu either; it is taken
            // at its first stop, which may be the window system's window.
            if (m_pressed) {
                Finish();
                if (m_window)
                    CHelpWindow::Show(*m_window, m_heading);
            }
            return m_pressed;
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
                // Any other key gives up and does what it always does.
                Finish();
                return false;
            }
            // Escape only ends the question: it must not close a dialog or reach a view.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                Finish();
            return true;
        default:
            return false;
        }
    }

private:
    void Finish()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    bool m_pressed = false;
    QString m_heading;
};

} // namespace

void CHelpWindow::EnterContextMode(QWidget& window)
{
    if (!window.findChild<QObject*>(kContextModeName, Qt::FindDirectChildrenOnly))
        new TContextHelpMode(window);
}

void CHelpWindow::Show(QWidget& window, const QString& heading)
{
    auto* help =
        static_cast<CHelpWindow*>(window.findChild<QDialog*>(kObjectName, Qt::FindDirectChildrenOnly));
    if (!help)
        help = new CHelpWindow(window);
    help->show();
    help->raise();
    help->activateWindow();
    help->GoToHeading(heading);
}

QString CHelpWindow::FindHeading(const QString& windowTitle)
{
    for (const TTopic& topic : kTopics) {
        if (windowTitle.contains(topic.subject))
            return topic.heading;
    }
    return {};
}

void CHelpWindow::ShowContext(QWidget& window, unsigned helpId)
{
    const bool aboutNames = helpId == IDS_EMPTY_ID || helpId == IDS_DUPLICATE_ID || helpId == IDS_INVALID_ID;
    Show(window, aboutNames ? "Names and IDs" : FindHeading(window.windowTitle()));
}

CHelpWindow::CHelpWindow(QWidget& parent)
    : QDialog(&parent), m_headings(new QListWidget), m_text(new QTextBrowser)
{
    setObjectName(kObjectName);
    setWindowTitle("Orvik Help");

    m_text->setSearchPaths({":/mirel/docs"});
    m_text->setOpenLinks(false);
    m_text->setMarkdown(ReadManual());
    m_text->document()->setDocumentMargin(kTextMargin);
    for (QTextFrame* frame : m_text->document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            TidyTable(*table, palette().mid());
    }
    m_headings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListHeadings();
    connect(m_headings, &QListWidget::currentRowChanged, this, &CHelpWindow::ScrollToHeading);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_headings);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kHeadingsWidth, kPreferredSize.width() - kHeadingsWidth});
    (new QHBoxLayout(this))->addWidget(splitter);
    resize(kPreferredSize.boundedTo(screen()->availableSize()));
}

void CHelpWindow::ListHeadings()
{
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level == 0)
            continue;
        // Markdown comes without any room around its headings.
        format.setTopMargin(kTextMargin);
        format.setBottomMargin(kTextMargin / 2);
        QTextCursor(block).setBlockFormat(format);
        if (level <= kDeepestListedLevel) {
            const QString indent = level == kDeepestListedLevel ? "    " : "";
            (new QListWidgetItem(indent + block.text(), m_headings))->setData(Qt::UserRole, block.position());
        }
    }
}

void CHelpWindow::GoToHeading(const QString& heading)
{
    int row = 0;
    while (row < m_headings->count() && m_headings->item(row)->text().trimmed() != heading)
        ++row;
    m_headings->setCurrentRow(row < m_headings->count() ? row : 0);
    ScrollToHeading(m_headings->currentRow());
}

void CHelpWindow::ScrollToHeading(int row)
{
    if (row < 0)
        return;
    const QTextDocument& manual = *m_text->document();
    const QTextBlock heading = manual.findBlock(m_headings->item(row)->data(Qt::UserRole).toInt());
    // The layout is lazy; the scroll range is right only once it has reached the end.
    manual.documentLayout()->documentSize();
    m_text->verticalScrollBar()->setValue(int(manual.documentLayout()->blockBoundingRect(heading).top()) -
                                          kTextMargin);
}
