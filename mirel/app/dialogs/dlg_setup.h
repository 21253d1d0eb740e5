#pragma once

#include "mirel/app/dialogs/dlg_a.h"
#include "mirel/model/basic_types.h"

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class TSetupMatrix;

/// Edits setup times in a grid with a row and a column for each status; only OK changes the matrix.
class CDlgSetup : public CDlgA
{
public:
    /// The dimension is that of the grid for an empty matrix; it is brought into 1 to 26.
    CDlgSetup(TSetupMatrix& matrix, int dimension);

protected:
    void OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T>
    using TPerStatus = std::array<T, kStatusCount>;

    void LoadMatrix(const TSetupMatrix& matrix);
    /// The matrix gets the least dimension that holds all times above 0.
    void SaveMatrix(TSetupMatrix& matrix) const;
    void LoadFromWorkcenter();
    void OnDimensionChanged();

    /// Shows the cells inside the dimension, creating those that are missing, and hides the others.
    void Layout();
    void CreateStatus(int status);
    void CreateCell(int row, int column);
    void FitToGrid();

    TSetupMatrix& m_matrix;
    int m_dimension;
    int m_createdCount = 0; ///< of statuses
    QScrollArea* m_scrollArea;
    QGridLayout* m_grid;
    TPerStatus<QLabel*> m_rowLabels = {};
    TPerStatus<QLabel*> m_columnLabels = {};
    TPerStatus<TPerStatus<QLineEdit*>> m_cells = {};
};
