#pragma once

#include "platform/array.h"

#include <QFrame>
#include <QPointer>

#include <optional>

class QScrollBar;

namespace CorvuGui {

class TDrawContext;

/// A column header above a scrolled list. Under the pointer a column shows buttons that sort by it or close
/// it to a narrow strip; several columns can be sorted at once. An index without a column throws.
class CWndCvHeader : public QFrame
{
public:
    struct TColumn
    {
        CString title;
        int width = 0;
        bool canSort = false;
        bool canHide = false;
    };

    struct TSortKey
    {
        int column = 0;
        bool ascending = true;

        bool operator==(const TSortKey&) const = default;
    };
    /// The primary key first.
    using TSortArray = CArray<TSortKey>;

    explicit CWndCvHeader(QWidget* parent = nullptr);

    /// Shows the header in the parent, which places it. It follows the scroll source: a scroll bar, a scroll
    /// area or null. Reshow and Resort are called from here on.
    void Create(QWidget* parent, QWidget* scrollSource);
    QWidget* GetWndScroll() const { return m_scrollSource; }

    int GetColumnCount() const { return m_columns.GetSize(); }
    void AddColumn(const TColumn& column);
    void InsertColumn(int index, const TColumn& column);
    /// The other columns keep their ranks.
    void DeleteColumn(int index);
    /// Shows a column that may no longer be hidden, and unsorts one that may no longer be sorted.
    void SetColumn(int index, const TColumn& column);
    const TColumn& GetColumn(int index) const { return m_columns[index]; }
    const CString& GetColumnTitle(int index) const { return GetColumn(index).title; }
    void SetColumnTitle(int index, const char* title);
    int GetColumnWidth(int index) const { return GetColumn(index).width; }
    void SetColumnWidth(int index, int width);

    bool IsVisible(int index) const { return m_columns[index].visible; }
    /// Hiding also unsorts the column.
    void ShowColumn(int index, bool show);
    /// The width of a hidden column's strip, which takes no room on paper.
    int GetClosedWidth(bool printing) const { return printing ? 0 : kClosedWidth; }

    /// The column's edges, measured from inside the header's frame.
    void GetInterval(int index, int& left, int& right) const;
    void GetUnscrolledInterval(int index, int& left, int& right) const;
    /// The width that the title and the buttons need in the context's font.
    int GetColumnMinWidth(int index, const TDrawContext& dc) const;

    /// Rank 1 is the primary key and 0 unsorted; the other sorted columns keep their order.
    void SetSortOrder(int index, int rank, bool ascending);
    void SetSortOrder(int index, int rank) { SetSortOrder(index, rank, m_columns[index].ascending); }
    void GetSortOrder(int index, int& rank, bool& ascending) const;
    /// It ends at the first rank that no column has.
    const TSortArray& GetSortArray() const { return m_sortArray; }

    /// A word for each column, as in "2 U -1": its rank, negative when descending, or U when hidden.
    CString SaveState() const;
    /// A damaged text throws CExcMessage and changes nothing.
    void LoadState(const char* state);

    QSize sizeHint() const override;

protected:
    /// A column was shown or hidden.
    virtual void Reshow() {}
    /// The sort array was rebuilt.
    virtual void Resort() {}
    /// Both may refuse the user's click.
    virtual bool OnShowColumn(int index, bool show);
    virtual bool OnSortColumn(int index, bool ascending);
    /// A click changed the sorting or the visibility.
    virtual void OnChangeView() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static constexpr int kClosedWidth = 4;

    struct TColumnState : TColumn
    {
        int rank = 0;
        bool ascending = true;
        bool visible = true;
    };

    enum class TButtonKind { Close, Ascending, Descending };

    struct TButton
    {
        TButtonKind kind;
        QRect rect;
    };

    static int GetButtonSide(int textHeight);
    QScrollBar* GetScrollBar() const;
    int GetShownWidth(const TColumnState& column) const
    {
        return column.visible ? column.width : kClosedWidth;
    }
    QRect GetCell(int index) const;
    /// The whole strip of a hidden column is its close button.
    std::vector<TButton> GetButtons(int index) const;
    void RebuildSortArray();

    void TrackPointer(QPoint point);
    void ClickAt(QPoint point);
    void Click(int index, TButtonKind button);

    bool IsPointerIn(const QRect& rect) const { return m_pointer && rect.contains(*m_pointer); }
    void DrawColumn(TDrawContext& dc, int index, const QRect& cell) const;
    void DrawButton(TDrawContext& dc, const TColumnState& column, const TButton& button) const;
    void DrawRank(TDrawContext& dc, const TColumnState& column, const QRect& cell) const;

    CArray<TColumnState> m_columns;
    TSortArray m_sortArray;
    QPointer<QWidget> m_scrollSource;
    bool m_created = false;
    /// Set while the pointer is over the header.
    std::optional<QPoint> m_pointer;
    bool m_pressed = false;
};

} // namespace CorvuGui
