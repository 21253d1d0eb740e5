#pragma once

#include "mirel/views/view_smart.h"

#include "platform/cstring.h"

#include <cstdint>
#include <optional>
#include <ranges>
#include <unordered_set>
#include <vector>

/// A table of model objects in two levels, with cells that may span columns. A derived view supplies the
/// columns and rows and answers for each cell; selection and expansion last through every rebuild.
class CViewTree : public CViewSmart
{
public:
    /// A row's object: the address of a model object, or a small number in its place. 0 is none.
    using TKey = std::uintptr_t;

    struct TColumn
    {
        CString title;
        int width; ///< the least, in characters
    };

    struct TElement
    {
        TKey object;
        int parent; ///< the index of the top-level row; -1 for such a row itself
        bool expanded;
        bool selected;
        QRect rect; ///< on screen, in drawing coordinates; empty while hidden

        bool IsTopLevel() const { return parent < 0; }
    };

    struct TCell
    {
        bool topLevel;
        TKey object = 0;
        int column = -1; ///< the last one that the cell covers
    };

    enum class ERowKind { None, Child, TopLevel };
    enum class EChange { Clear, Set, Toggle };

    const std::vector<TColumn>& GetColumns() const { return m_columns; }
    const std::vector<TElement>& GetRows() const { return m_rows; }

    /// Child rows cannot be expanded. Collapsing a group deselects its children.
    void Expand(int row, EChange change);
    /// Plus opens and Minus closes the group of a row, so the keyboard reaches the child rows.
    void ExpandByKey(Qt::KeyboardModifiers keys, int row, bool expand);
    QRect GetExpandBox(int row) const;

    void SetSelected(int row, EChange change);
    void ClearSelection();
    /// -1 when nothing is selected.
    int GetLastSelected() const;
    ERowKind GetLastSelectedKind() const;
    int GetSelectedCount() const;

    /// The cell must be one that its row has and shows.
    virtual CString GetCellText(const TCell& cell) const;

    void OnDeleteContents() override { m_rows.clear(); }

protected:
    struct TDDTree : TDDSmart
    {
        using TDDSmart::TDDSmart;

        std::vector<int> columnEdges; ///< the right ones
        int topLevelHeight = 0;
        int childHeight = 0;

        int GetHeightOf(const TElement& row) const { return row.IsTopLevel() ? topLevelHeight : childHeight; }
    };

    /// What a column holds in a row.
    enum class ESpan { NoCell, Continues, Ends };

    explicit CViewTree(CFrmSmart& frame) : CViewSmart(frame) {}

    static TKey KeyOf(const void* object) { return reinterpret_cast<TKey>(object); }
    /// T must be the very type that the key was made from.
    template <class T>
    static T* ObjectOf(TKey key)
    {
        return reinterpret_cast<T*>(key);
    }

    void SetColumns(std::vector<TColumn> columns) { m_columns = std::move(columns); }

    // For BuildRows.
    void AddRow(TKey object);
    /// Adds to the group of the last row.
    void AddChildRow(TKey object);
    /// Selects the top-level row that is going to be added for the object, in place of those selected before.
    void RememberSelection(TKey object);

    /// The objects of the selected rows, which are all of one kind, in row order.
    template <class TArray>
    TArray CollectSelected() const
    {
        TArray objects;
        for (const TElement& row : m_rows) {
            if (row.selected)
                objects.Add(reinterpret_cast<std::ranges::range_value_t<TArray>>(row.object));
        }
        return objects;
    }

    /// `OnCommand` for a command that works on the selected rows.
    void OnRowCommand(unsigned id, std::function<void()> run, std::function<bool()> isEnabled);
    void SendCommandOrBeep(unsigned id);
    /// Beeps when there are none.
    static bool RequireWorkcenters();
    void NotifyDocument(bool modified);

    // Only a row whose cells are all shown gets these two. They may rebuild the rows.
    virtual void OnSelectRow(Qt::KeyboardModifiers keys, int row);
    virtual void OnOpenItem(Qt::KeyboardModifiers keys, int row);
    /// Some row is selected.
    virtual void OnDeleteItem();

    /// Also asked for cells without an object, to find the row heights.
    virtual QFont CreateCellFont(const CorvuGui::TDrawContext& dc, const TCell& cell) const;
    virtual void PrepareCellDC(CorvuGui::TDrawContext& dc, const TCell& cell) const;
    virtual void DrawCell(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const;
    virtual void DrawColumnHeader(CorvuGui::TDrawContext& dc, const QRect& rect, int column) const;
    virtual void BuildRows() {}
    virtual bool IsCellShown(const TCell& cell) const;
    virtual ESpan GetCellSpan(const TCell& cell) const;

    std::unique_ptr<TDDSmart> CreateDrawData(bool printer) override;
    void UpdateLayout() override;
    void OnClickAt(Qt::KeyboardModifiers keys, QPoint point) override;
    void OnDoubleClickAt(Qt::KeyboardModifiers keys, QPoint point) override;
    QRect GetBodyRect(CorvuGui::TDrawContext& dc, const QRect& outer, TDDSmart& layout) override;
    QSize GetExtent(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;
    int CountPages(CorvuGui::TDrawContext& dc, TDDSmart& layout, const CorvuGui::TMargin& margins) override;
    int GetPageMapHeight(CorvuGui::TDrawContext& dc, TDDSmart& layout,
                         const CorvuGui::TMargin& margins) override;
    void DrawPageMap(CorvuGui::TDrawContext& dc, TDDSmart& layout) override;
    void DrawHeader(int strip, CorvuGui::TDrawContext& dc, QSize size, TDDSmart& layout) override;
    void DrawBody(CorvuGui::TDrawContext& dc, QSize size, TDDSmart& layout) override;

    void keyPressEvent(QKeyEvent* event) override;

    bool m_singleSelection = false;
    /// No tree lines and no expand boxes.
    bool m_flat = false;
    /// Expanded groups are remembered by their position instead of their object.
    bool m_expansionByOrdinal = false;
    /// On paper the first column, which holds names, takes all the room that the other columns, which hold
    /// only numbers, do not need.
    bool m_namesTakeThePaperRoom = false;

private:
    TKey GetExpansionKey(TKey object, int ordinal) const;
    bool WasSelected(TKey object, ERowKind kind) const;
    bool IsChildRow(int row) const;
    bool IsSelectable(int row) const;
    int FindRowAt(QPoint point) const;
    /// Returns whether the click goes on to `OnSelectRow`.
    bool SelectByClick(Qt::KeyboardModifiers keys, int row);
    void SelectOnly(int row);
    /// Returns false for a key that means nothing to the tree.
    bool OnKeyDown(int key, Qt::KeyboardModifiers keys);
    void MoveSelection(Qt::KeyboardModifiers keys, int step);
    void ScrollIntoView(int row);

    /// Moves the cursor to the row's next cell and gives that cell's first column; nothing after the last.
    std::optional<int> NextCell(TCell& cell) const;
    /// Returns the columns' total width, which does not include the offset.
    int ComputeColumnEdges(CorvuGui::TDrawContext& dc, int available, int offset, TDDTree& layout) const;
    int GetRowHeight(CorvuGui::TDrawContext& dc, bool topLevel) const;
    void BreakIntoPages(const TDDTree& layout, int pageHeight);

    void DrawRow(CorvuGui::TDrawContext& dc, int row, const TDDTree& layout) const;
    void DrawTreeLines(CorvuGui::TDrawContext& dc, int row) const;
    void DrawPage(CorvuGui::TDrawContext& dc, const TDDTree& layout) const;
    void DrawCellContent(CorvuGui::TDrawContext& dc, const QRect& rect, const TCell& cell) const;

    std::vector<TColumn> m_columns;
    std::vector<TElement> m_rows;

    std::unordered_set<TKey> m_expansionMemory;
    std::unordered_set<TKey> m_selectionMemory;
    /// A new object of the other kind may lie where a selected one has been deleted.
    ERowKind m_rememberedKind = ERowKind::None;
    int m_topLevelCount = 0;

    /// The first row of each printed page, and then the row count.
    std::vector<int> m_pageStarts;
};
