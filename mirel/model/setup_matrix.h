#pragma once

#include <vector>

class CArchive;
class TTokenSet;

/// A workcenter's setup times. The row is the machine's status before an operation, the column the
/// operation's status (see `StatusIndex`). Dimension 0 means that there are no setups.
class TSetupMatrix
{
public:
    explicit TSetupMatrix(int dimension = 0);

    int GetDimension() const { return m_dimension; }
    /// Keeps the times that the old and the new dimension have in common.
    void SetDimension(int dimension);

    /// 0 outside the matrix.
    int GetAt(int row, int column) const
    {
        return Contains(row, column) ? m_times[row * m_dimension + column] : 0;
    }
    /// Throws `CInvalidArgException` outside the matrix.
    void SetAt(int row, int column, int time);
    void SetAtGrow(int row, int column, int time);

    bool operator==(const TSetupMatrix&) const = default;

    void Write(CArchive& archive) const;
    void Read(const TTokenSet& record);

private:
    bool Contains(int row, int column) const
    {
        return row >= 0 && row < m_dimension && column >= 0 && column < m_dimension;
    }

    int m_dimension;
    std::vector<int> m_times;
};
