#include "mirel/app/dialogs/dlg_oppy.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/gui/controls/spin_button.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/tile_combos.h"
#include "mirel/model/model.h"
#include "mirel/model/route.h"
#include "mirel/res/dialogs_texts.h"
#include "platform/text_codec.h"
#include "ui_route_grid.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <array>

using namespace CorvuGui;

namespace {

constexpr int kRowMargin = 5;
constexpr int kColumnSpacing = 10;
constexpr int kTimeLength = 4;

int TimeColumnWidth(const QWidget& widget)
{
    return 11 * widget.fontMetrics().horizontalAdvance('0');
}

int StatusColumnWidth(const QWidget& widget)
{
    return 7 * widget.fontMetrics().horizontalAdvance('0');
}

} // namespace

/// The controls of one line, on a band that is dark while the row is the current one.
class CRouteRow : public QWidget
{
public:
    CRouteRow(int row, QWidget* parent)
        : QWidget(parent), m_row(row), m_workcenter(new CCmbWkc(this)), m_time(new QLineEdit(this)),
          m_status(new QLineEdit(this))
    {
        auto* spin = new CSpinButton(this);
        spin->SetBuddy(m_time);
        spin->SetRange(1, kMaxEntry);
        SetControlId(m_workcenter, IDC_ROW_WORKCENTER + row);
        SetControlId(m_time, IDC_ROW_TIME + row);
        SetControlId(spin, IDC_ROW_TIME_SPIN + row);
        SetControlId(m_status, IDC_ROW_STATUS + row);
        TDialogItems(*this).LimitDlgItemText(IDC_ROW_TIME + row, kTimeLength);
        m_status->setMaxLength(1);

        m_workcenter->setEnabled(GetShopType() != EShopType::Flow);
        m_workcenter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_time->setFixedWidth(TimeColumnWidth(*this) - spin->sizeHint().width());
        m_status->setFixedWidth(StatusColumnWidth(*this));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(kRowMargin, 2, kRowMargin, 2);
        layout->setSpacing(0);
        layout->addWidget(m_workcenter, 1);
        layout->addSpacing(kColumnSpacing);
        layout->addWidget(m_time);
        layout->addWidget(spin);
        layout->addSpacing(kColumnSpacing);
        layout->addWidget(m_status);
        setBackgroundRole(QPalette::Mid);
    }

    CDlgOppy::TLine GetLine() const
    {
        return {m_workcenter->GetWorkcenter(), ToCString(m_time->text()), ToCString(m_status->text())};
    }

    void SetLine(const CDlgOppy::TLine& line)
    {
        m_workcenter->SelWorkcenter(line.workcenter);
        const TDialogItems items(*this);
        items.SetDlgItemText(IDC_ROW_TIME + m_row, line.time);
        items.SetDlgItemText(IDC_ROW_STATUS + m_row, line.status);
    }

    std::array<QWidget*, 3> GetColumns() const { return {m_workcenter, m_time, m_status}; }

    const int m_row;
    CCmbWkc* const m_workcenter;
    QLineEdit* const m_time;
    QLineEdit* const m_status;
};

CDlgOppy::CDlgOppy(QWidget* parent)
    : CDlgA(Form<Ui::RouteGridForm>(), parent), m_scrollArea(&Item<QScrollArea>(IDC_SCROLL_AREA))
{
    setWindowFlags(Qt::Widget);
    auto* contents = new QWidget(m_scrollArea->viewport());
    m_rowLayout = new QVBoxLayout(contents);
    m_rowLayout->setContentsMargins({});
    m_rowLayout->setSpacing(0);
    m_rowLayout->addStretch();
    m_scrollArea->setWidget(contents);
    AlignHeaders();
    // Made now, the first row holds the grid's place in the dialog's tab order.
    CreateRow();
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::actionTriggered, this, &CDlgOppy::OnScrolled,
            Qt::QueuedConnection);
}

void CDlgOppy::AlignHeaders()
{
    Item(IDC_FIRST_HEADER + 1).setFixedWidth(TimeColumnWidth(*this));
    Item(IDC_FIRST_HEADER + 2).setFixedWidth(StatusColumnWidth(*this));
    QLayout* headers = layout()->itemAt(0)->layout();
    const int margin = m_scrollArea->frameWidth() + kRowMargin;
    headers->setContentsMargins(margin, 0, margin + m_scrollArea->verticalScrollBar()->sizeHint().width(), 0);
    headers->setSpacing(kColumnSpacing);
}

void CDlgOppy::CreateRow()
{
    const int index = static_cast<int>(m_rows.size());
    auto* row = new CRouteRow(index, m_scrollArea->widget());
    m_rowLayout->insertWidget(index, row);
    row->installEventFilter(this);
    QWidget* previous = m_rows.empty() ? nullptr : m_rows.back()->m_status;
    for (QWidget* control : row->GetColumns()) {
        control->installEventFilter(this);
        if (previous)
            setTabOrder(std::exchange(previous, control), control);
    }
    connect(row->m_workcenter, &QComboBox::activated, this,
            [this, index] { Corvu::Guarded([&] { OnWorkcenterChosen(index); }); });
    m_rows.push_back(row);
}

std::vector<CDlgOppy::TLine> CDlgOppy::GetLines() const
{
    std::vector<TLine> lines;
    for (int row = 0; row < m_lineCount; ++row)
        lines.push_back(m_rows[row]->GetLine());
    return lines;
}

void CDlgOppy::SetLines(const std::vector<TLine>& lines)
{
    m_lineCount = static_cast<int>(lines.size());
    const int shown = GetShownRowCount();
    while (std::ssize(m_rows) < shown)
        CreateRow();
    // The focus must leave a row before that is hidden, or it would move on to the buttons.
    if (m_currentRow >= shown)
        Select(shown - 1);
    for (CRouteRow* row : m_rows) {
        row->SetLine(row->m_row < m_lineCount ? lines[row->m_row] : TLine());
        row->setVisible(row->m_row < shown);
    }
    m_scrollArea->verticalScrollBar()->setSingleStep(m_rows.front()->sizeHint().height());
    SetCurrentRow(m_currentRow);
}

bool CDlgOppy::CanInsert() const
{
    return m_lineCount < Workcenters().GetSize();
}

int CDlgOppy::GetShownRowCount() const
{
    return std::max(m_lineCount + (CanInsert() ? 1 : 0), 1);
}

void CDlgOppy::LoadRoute(const TRoute& route)
{
    std::vector<TLine> lines;
    for (int line = 0; line < route.GetCount(); ++line) {
        lines.push_back({route.GetWorkcenter(line), Corvu::IntToStr(route.GetTime(line)),
                         CString(route.GetStatus(line))});
        m_timeLimit = std::max(m_timeLimit, route.GetTime(line));
    }
    SetLines(lines);
}

void CDlgOppy::SaveRoute(TRoute& route) const
{
    route.RemoveAll();
    for (const TLine& line : GetLines())
        route.AddLine(line.workcenter, Corvu::StrToInt(line.time), Ascii::ToUpper(line.status[0]));
}

bool CDlgOppy::Validate()
{
    QWidget* suspect = nullptr;
    try {
        TTime total = 0;
        for (int row = 0; row < m_lineCount; ++row) {
            const TLine line = m_rows[row]->GetLine();
            suspect = m_rows[row]->m_workcenter;
            if (RepeatsEarlierLine(row))
                Corvu::ThrowMessage(IDS_RECIRCULATION);
            suspect = m_rows[row]->m_time;
            const int time = Corvu::StrToInt(line.time);
            CheckIntRange(time, 0, m_timeLimit);
            total += time;
            suspect = m_rows[row]->m_status;
            CheckStatus(line.status);
        }
        suspect = m_rows.front()->GetColumns()[m_lineCount > 0 ? 1 : 0];
        if (total == 0)
            Corvu::ThrowMessage(IDS_NO_ROUTE);
        return true;
    } catch (const Corvu::CExcMessage& fault) {
        fault.ReportError();
        suspect->setFocus(Qt::TabFocusReason);
        return false;
    }
}

bool CDlgOppy::RepeatsEarlierLine(int row) const
{
    const CString workcenter = m_rows[row]->m_workcenter->GetWorkcenter();
    return std::any_of(m_rows.begin(), m_rows.begin() + row, [&](const CRouteRow* earlier) {
        return earlier->m_workcenter->GetWorkcenter() == workcenter;
    });
}

bool CDlgOppy::HasConflict() const
{
    return std::any_of(m_rows.begin(), m_rows.begin() + m_lineCount,
                       [this](const CRouteRow* row) { return RepeatsEarlierLine(row->m_row); });
}

void CDlgOppy::InsertLine(int position, const TLine& line)
{
    if (!CanInsert())
        return;
    std::vector<TLine> lines = GetLines();
    lines.insert(lines.begin() + position, line);
    SetLines(lines);
}

void CDlgOppy::DeleteLine(int row)
{
    if (row >= m_lineCount)
        return;
    std::vector<TLine> lines = GetLines();
    lines.erase(lines.begin() + row);
    SetLines(lines);
}

void CDlgOppy::InsertNew()
{
    const std::vector<TLine> lines = GetLines();
    for (const TWorkcenter* workcenter : Workcenters()) {
        if (std::ranges::find(lines, workcenter->m_name, &TLine::workcenter) == lines.end()) {
            InsertLine(m_currentRow, {.workcenter = workcenter->m_name});
            return;
        }
    }
}

void CDlgOppy::MoveTo(int row)
{
    if (row < 0 || std::max(row, m_currentRow) >= m_lineCount)
        return;
    std::vector<TLine> lines = GetLines();
    std::swap(lines[row], lines[m_currentRow]);
    SetLines(lines);
    Select(row);
}

void CDlgOppy::OnWorkcenterChosen(int row)
{
    if (row == m_lineCount && m_rows[row]->m_workcenter->currentIndex() >= 0)
        InsertLine(row, m_rows[row]->GetLine());
    else
        emit Changed();
}

void CDlgOppy::Select(int row)
{
    if (row < 0 || row >= GetShownRowCount() || row == m_currentRow)
        return;
    const auto former = m_rows[m_currentRow]->GetColumns();
    const auto focused = std::ranges::find_if(former, &QWidget::hasFocus);
    SetCurrentRow(row);
    if (focused == former.end())
        FocusCurrentRow();
    else
        m_rows[row]->GetColumns()[focused - former.begin()]->setFocus(Qt::TabFocusReason);
}

void CDlgOppy::FocusCurrentRow()
{
    const auto columns = m_rows[m_currentRow]->GetColumns();
    columns[columns[0]->isEnabled() ? 0 : 1]->setFocus(Qt::TabFocusReason);
}

void CDlgOppy::SetCurrentRow(int row)
{
    m_rows[m_currentRow]->setAutoFillBackground(false);
    m_rows[m_currentRow]->update();
    m_currentRow = row;
    m_rows[row]->setAutoFillBackground(true);
    m_rows[row]->update();
    m_scrollArea->ensureWidgetVisible(m_rows[row], 0, 0);
    emit Changed();
}

// The current row stays among those that can be seen.
void CDlgOppy::OnScrolled()
{
    const int pitch = m_rows.front()->height();
    const int top = m_scrollArea->verticalScrollBar()->value();
    const int first = (top + pitch - 1) / pitch;
    const int last = (top + m_scrollArea->viewport()->height()) / pitch - 1;
    Select(std::clamp(m_currentRow, first, std::max(first, last)));
}

bool CDlgOppy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (const auto* row = dynamic_cast<CRouteRow*>(watched))
            Select(row->m_row);
    } else if (event->type() == QEvent::FocusIn) {
        if (const auto* row = dynamic_cast<CRouteRow*>(watched->parent()); row && row->m_row != m_currentRow)
            SetCurrentRow(row->m_row);
    }
    return CDlgA::eventFilter(watched, event);
}
