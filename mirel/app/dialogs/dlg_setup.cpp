#include "mirel/app/dialogs/dlg_setup.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/gui/drawing/rect_edges.h"
#include "mirel/app/dialogs/control_ids.h"
#include "mirel/app/dialogs/dlg_load_setup.h"
#include "platform/text_codec.h"
#include "ui_setup_times.h"

#include <QRegularExpressionValidator>
#include <QScreen>

#include <algorithm>

using namespace CorvuGui;

namespace {

constexpr int kCellSpacing = 3;
constexpr int kGridMargin = 8;
constexpr int kCellDigits = 6;
constexpr int kMinGridDigits = 30;
// The share of the screen that the grid may take; beyond it, it scrolls.
constexpr int kMaxWidthPercent = 90;
constexpr int kMaxHeightPercent = 78;

/// Negative for a text that is no number.
int TimeIn(const QLineEdit& cell)
{
    return Corvu::StrToInt(ToCString(cell.text()));
}

} // namespace

CDlgSetup::CDlgSetup(TSetupMatrix& matrix, int dimension)
    : CDlgA(Form<Ui::SetupTimesForm>()), m_matrix(matrix),
      m_dimension(std::clamp(dimension, 1, kStatusCount)), m_scrollArea(&Item<QScrollArea>(IDC_SCROLL_AREA))
{
    auto* contents = new QWidget;
    m_grid = new QGridLayout(contents);
    m_grid->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    m_grid->setSpacing(kCellSpacing);
    m_grid->setSizeConstraint(QLayout::SetFixedSize);
    m_scrollArea->setWidget(contents);

    Item<CSpinButton>(IDC_DIMENSION_SPIN).SetRange(1, kStatusCount);
    OnChange(IDC_DIMENSION, [this] { OnDimensionChanged(); });
    OnClick(IDC_LOAD, [this] { LoadFromWorkcenter(); });
}

void CDlgSetup::OnInitDialog()
{
    CDlgA::OnInitDialog();
    LoadMatrix(m_matrix);
    GotoDlgItem(IDC_FIRST_CELL);
}

void CDlgSetup::OnOK()
{
    SaveMatrix(m_matrix);
    EndDialog(IDOK);
}

void CDlgSetup::LoadMatrix(const TSetupMatrix& matrix)
{
    if (matrix.GetDimension() > 0)
        m_dimension = matrix.GetDimension();
    SetDlgItemInt(IDC_DIMENSION, m_dimension);
    Layout();
    for (int row = 0; row < m_createdCount; ++row) {
        for (int column = 0; column < m_createdCount; ++column) {
            const int time = matrix.GetAt(row, column);
            m_cells[row][column]->setText(time > 0 ? QString::number(time) : QString());
        }
    }
}

void CDlgSetup::SaveMatrix(TSetupMatrix& matrix) const
{
    matrix.SetDimension(0);
    for (int row = 0; row < m_dimension; ++row) {
        for (int column = 0; column < m_dimension; ++column) {
            if (const int time = TimeIn(*m_cells[row][column]); time > 0)
                matrix.SetAtGrow(row, column, time);
        }
    }
}

void CDlgSetup::LoadFromWorkcenter()
{
    CDlgLoadSetup dialog;
    SaveMatrix(dialog.m_matrix);
    if (dialog.DoModal() == IDOK)
        LoadMatrix(dialog.m_matrix);
}

void CDlgSetup::OnDimensionChanged()
{
    const int dimension = Corvu::StrToInt(GetDlgItemText(IDC_DIMENSION));
    if (dimension < 1 || dimension > kStatusCount || dimension == m_dimension)
        return;
    m_dimension = dimension;
    Layout();
}

void CDlgSetup::Layout()
{
    // Showing a cell in a visible grid would lay all of them out anew.
    m_grid->setEnabled(false);
    while (m_createdCount < m_dimension)
        CreateStatus(m_createdCount++);

    QWidget* previous = &Item(IDC_LOAD);
    for (int row = 0; row < m_createdCount; ++row) {
        m_rowLabels[row]->setVisible(row < m_dimension);
        m_columnLabels[row]->setVisible(row < m_dimension);
        for (int column = 0; column < m_createdCount; ++column) {
            QLineEdit* cell = m_cells[row][column];
            cell->setVisible(std::max(row, column) < m_dimension);
            setTabOrder(previous, cell);
            previous = cell;
        }
    }
    m_grid->setEnabled(true);
    m_grid->invalidate();
    m_grid->activate();
    FitToGrid();
}

void CDlgSetup::CreateStatus(int status)
{
    const auto createLabel = [&](int row, int column) {
        auto* label = new QLabel(QString(StatusLetter(status)), m_scrollArea->widget());
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(2);
        m_grid->addWidget(label, row, column);
        return label;
    };
    m_rowLabels[status] = createLabel(status + 1, 0);
    m_columnLabels[status] = createLabel(0, status + 1);
    for (int other = 0; other < status; ++other) {
        CreateCell(status, other);
        CreateCell(other, status);
    }
    CreateCell(status, status);
}

void CDlgSetup::CreateCell(int row, int column)
{
    // Were the minus sign swallowed, a negative time would turn into a positive one.
    static const QRegularExpression kNumber("-?[0-9]{0,9}");

    auto* cell = new QLineEdit(m_scrollArea->widget());
    SetControlId(cell, IDC_FIRST_CELL + row * kStatusCount + column);
    cell->setValidator(new QRegularExpressionValidator(kNumber, cell));
    cell->setAlignment(Qt::AlignCenter);
    cell->setFixedWidth(kCellDigits * fontMetrics().horizontalAdvance('0'));
    cell->installEventFilter(this);
    m_grid->addWidget(cell, row + 1, column + 1);
    m_cells[row][column] = cell;
}

void CDlgSetup::FitToGrid()
{
    const QRect room = screen()->availableGeometry();
    const int frame = 2 * m_scrollArea->frameWidth();
    const QSize whole = m_grid->sizeHint() + QSize(frame, frame);
    const QSize largest(room.width() * kMaxWidthPercent / 100, room.height() * kMaxHeightPercent / 100);
    const int bar = whole.boundedTo(largest) == whole ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize least(kMinGridDigits * fontMetrics().horizontalAdvance('0'), 0);
    m_scrollArea->setFixedSize((whole + QSize(bar, bar)).boundedTo(largest).expandedTo(least));
    layout()->activate();

    // The dialog grows to the right and downwards, but not off the screen.
    if (isVisible()) {
        const QRect outline = frameGeometry();
        move(std::max(std::min(x(), RightOf(room) - outline.width()), room.left()),
             std::max(std::min(y(), BottomOf(room) - outline.height()), room.top()));
    }
}

bool CDlgSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* cell = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusOut && TimeIn(*cell) <= 0)
            cell->clear();
    }
    return CDlgA::eventFilter(watched, event);
}
