#include "corvu/gui/controls/wnd_cv_header.h"

#include "corvu/foundation/app/guard.h"
#include "corvu/foundation/math/rounding.h"
#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_spacer.h"
#include "corvu/gui/drawing/draw_context.h"
#include "corvu/res/dialogs_texts.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace CorvuGui {

namespace {

constexpr double kButtonSizeFactor = 0.55;
constexpr const char* kHiddenWord = "U";

} // namespace

CWndCvHeader::CWndCvHeader(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(int{Panel} | Sunken);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CWndCvHeader::Create(QWidget* parent, QWidget* scrollSource)
{
    setParent(parent);
    m_scrollSource = scrollSource;
    if (const QScrollBar* bar = GetScrollBar())
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    m_created = true;
    show();
}

void CWndCvHeader::AddColumn(const TColumn& column)
{
    m_columns.Add({column});
    update();
}

void CWndCvHeader::InsertColumn(int index, const TColumn& column)
{
    if (index > GetColumnCount())
        AfxThrowInvalidArgException();
    m_columns.InsertAt(index, {column});
    RebuildSortArray();
}

void CWndCvHeader::DeleteColumn(int index)
{
    m_columns.RemoveAt(index);
    RebuildSortArray();
}

void CWndCvHeader::SetColumn(int index, const TColumn& column)
{
    static_cast<TColumn&>(m_columns[index]) = column;
    if (!column.canHide)
        ShowColumn(index, true);
    if (!column.canSort)
        SetSortOrder(index, 0);
    update();
}

void CWndCvHeader::SetColumnTitle(int index, const char* title)
{
    m_columns[index].title = title;
    update();
}

void CWndCvHeader::SetColumnWidth(int index, int width)
{
    m_columns[index].width = width;
    update();
}

void CWndCvHeader::ShowColumn(int index, bool show)
{
    if (std::exchange(m_columns[index].visible, show) == show)
        return;
    if (!show)
        SetSortOrder(index, 0);
    update();
    if (m_created)
        Reshow();
}

// Geometry

QScrollBar* CWndCvHeader::GetScrollBar() const
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(m_scrollSource);
    return area ? area->horizontalScrollBar() : qobject_cast<QScrollBar*>(m_scrollSource);
}

void CWndCvHeader::GetUnscrolledInterval(int index, int& left, int& right) const
{
    const int width = GetShownWidth(m_columns[index]);
    left = 0;
    for (int before = 0; before < index; ++before)
        left += GetShownWidth(m_columns[before]);
    right = left + width;
}

void CWndCvHeader::GetInterval(int index, int& left, int& right) const
{
    GetUnscrolledInterval(index, left, right);
    if (const QScrollBar* bar = GetScrollBar()) {
        left -= bar->value();
        right -= bar->value();
    }
}

int CWndCvHeader::GetButtonSide(int textHeight)
{
    return CorvuMath::rint(textHeight * kButtonSizeFactor);
}

int CWndCvHeader::GetColumnMinWidth(int index, const TDrawContext& dc) const
{
    constexpr int kEdges = 2;
    const TColumn& column = GetColumn(index);
    const QSize title = dc.GetTextExtent(column.title);
    const int buttons = column.canHide + 2 * column.canSort;
    return std::max(title.width(), buttons * GetButtonSide(title.height())) + kEdges;
}

QSize CWndCvHeader::sizeHint() const
{
    constexpr int kGap = 3;
    const int text = fontMetrics().height();
    return {0, GetButtonSide(text) + kGap + text + 2 * frameWidth()};
}

QRect CWndCvHeader::GetCell(int index) const
{
    int left = 0;
    int right = 0;
    GetInterval(index, left, right);
    return RectFromEdges(left, 0, right, contentsRect().height()).translated(contentsRect().topLeft());
}

std::vector<CWndCvHeader::TButton> CWndCvHeader::GetButtons(int index) const
{
    const TColumnState& column = m_columns[index];
    const QRect cell = GetCell(index);
    if (!column.visible)
        return {{TButtonKind::Close, cell}};

    const int side = GetButtonSide(fontMetrics().height());
    std::vector<TButton> buttons;
    int left = RightOf(cell);
    const auto add = [&](TButtonKind kind) {
        left -= side + 1;
        buttons.push_back({kind, QRect(left, cell.top(), side, side)});
    };
    if (column.canHide)
        add(TButtonKind::Close);
    if (column.canSort) {
        add(TButtonKind::Descending);
        add(TButtonKind::Ascending);
    }
    return buttons;
}

// Sorting and the state text

void CWndCvHeader::SetSortOrder(int index, int rank, bool ascending)
{
    TColumnState& column = m_columns[index];
    if (rank < 0)
        AfxThrowInvalidArgException();
    const int oldRank = std::exchange(column.rank, rank);
    const bool turned = std::exchange(column.ascending, ascending) != ascending;
    if (rank == oldRank) {
        if (turned && rank != 0)
            RebuildSortArray();
        return;
    }
    for (TColumnState& other : m_columns) {
        if (&other == &column || other.rank == 0)
            continue;
        if (oldRank != 0 && other.rank > oldRank)
            --other.rank;
        if (rank != 0 && other.rank >= rank)
            ++other.rank;
    }
    RebuildSortArray();
}

void CWndCvHeader::GetSortOrder(int index, int& rank, bool& ascending) const
{
    rank = m_columns[index].rank;
    ascending = m_columns[index].ascending;
}

void CWndCvHeader::RebuildSortArray()
{
    m_sortArray.RemoveAll();
    for (int rank = 1;; ++rank) {
        int index = m_columns.GetUpperBound();
        while (index >= 0 && m_columns[index].rank != rank)
            --index;
        if (index < 0)
            break;
        m_sortArray.Add({index, m_columns[index].ascending});
    }
    update();
    if (m_created)
        Resort();
}

CString CWndCvHeader::SaveState() const
{
    CString state;
    for (const TColumnState& column : m_columns) {
        if (!state.IsEmpty())
            state += ' ';
        state += column.visible ? Corvu::IntToStr(column.ascending ? column.rank : -column.rank)
                                : CString(kHiddenWord);
    }
    return state;
}

void CWndCvHeader::LoadState(const char* state)
{
    CorvuIO::TStringSpacer words(state);
    CArray<TColumnState> loaded = m_columns;
    for (TColumnState& column : loaded) {
        if (words.IsEof())
            CorvuPrivate::ThrowLibMessage(IDS_LIB_TOO_FEW_COLUMNS);
        column.visible = !words.TestSymbol(kHiddenWord);
        const int order = column.visible ? words.ReadInt() : 0;
        if (order < -GetColumnCount() || order > GetColumnCount())
            Corvu::ThrowMessage("");
        column.rank = std::abs(order);
        column.ascending = order > 0;
    }
    words.TestEofHard();
    m_columns = loaded;
    RebuildSortArray();
}

// The mouse

bool CWndCvHeader::OnShowColumn(int, bool)
{
    return true;
}

bool CWndCvHeader::OnSortColumn(int, bool)
{
    return true;
}

void CWndCvHeader::TrackPointer(QPoint point)
{
    m_pointer = contentsRect().contains(point) ? std::optional(point) : std::nullopt;
    update();
}

void CWndCvHeader::mousePressEvent(QMouseEvent* event)
{
    m_pressed |= event->button() == Qt::LeftButton;
    TrackPointer(event->pos());
}

void CWndCvHeader::mouseMoveEvent(QMouseEvent* event)
{
    TrackPointer(event->pos());
}

void CWndCvHeader::mouseReleaseEvent(QMouseEvent* event)
{
    TrackPointer(event->pos());
    if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false) && m_pointer)
        Corvu::Guarded([this] { ClickAt(*m_pointer); });
}

void CWndCvHeader::leaveEvent(QEvent*)
{
    m_pointer.reset();
    update();
}

void CWndCvHeader::ClickAt(QPoint point)
{
    for (int index = 0; index < GetColumnCount(); ++index) {
        for (const TButton& button : GetButtons(index)) {
            if (button.rect.intersected(GetCell(index)).contains(point))
                return Click(index, button.kind);
        }
    }
}

void CWndCvHeader::Click(int index, TButtonKind button)
{
    const TColumnState column = m_columns[index];
    if (button == TButtonKind::Close) {
        if (!OnShowColumn(index, !column.visible))
            return;
        ShowColumn(index, !column.visible);
    } else {
        const bool ascending = button == TButtonKind::Ascending;
        if (!OnSortColumn(index, ascending))
            return;
        SetSortOrder(index, ascending == column.ascending ? 1 : column.rank, ascending);
    }
    OnChangeView();
}

} // namespace CorvuGui
