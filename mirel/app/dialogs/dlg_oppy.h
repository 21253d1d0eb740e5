#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/basic_types.h"

#include <vector>

class CRouteRow;
class QScrollArea;
class QVBoxLayout;
class TRoute;

/// The grid inside the route dialog: a row for each line of the route and, while some workcenter is not
/// on it, an empty row in which choosing a workcenter adds a line.
class CDlgOppy : public CDlgA
{
    Q_OBJECT

public:
    /// A line as typed, right or wrong. The default is the empty line.
    struct TLine
    {
        CString workcenter;
        CString time = "1";
        CString status = "A";
    };

    explicit CDlgOppy(QWidget* parent);

    void LoadRoute(const TRoute& route);
    /// Meaningful once `Validate` has passed.
    void SaveRoute(TRoute& route) const;
    /// Reports the first fault and puts the focus on it.
    bool Validate();

    int GetLineCount() const { return m_lineCount; }
    int GetCurrentRow() const { return m_currentRow; }
    bool CanInsert() const;
    /// Whether two lines name the same workcenter.
    bool HasConflict() const;

    void InsertLine(int position, const TLine& line);
    void DeleteLine(int row);
    /// Inserts the first workcenter that is not on the route at the current row.
    void InsertNew();
    void MoveUp() { MoveTo(m_currentRow - 1); }
    void MoveDown() { MoveTo(m_currentRow + 1); }

    /// Makes a row the current one; the focus goes there and stays in its column.
    void Select(int row);
    void FocusCurrentRow();

signals:
    /// The lines or the current row changed.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<TLine> GetLines() const;
    void SetLines(const std::vector<TLine>& lines);
    int GetShownRowCount() const;
    void CreateRow();
    void AlignHeaders();
    void SetCurrentRow(int row);
    void MoveTo(int row);
    bool RepeatsEarlierLine(int row) const;
    void OnWorkcenterChosen(int row);
    void OnScrolled();

    QScrollArea* m_scrollArea;
    QVBoxLayout* m_rowLayout;
    std::vector<CRouteRow*> m_rows;
    int m_lineCount = 0;
    int m_currentRow = 0;
    /// The largest time a line may have: what can be typed, or more when a loaded route had it.
    int m_timeLimit = kMaxEntry;
};
