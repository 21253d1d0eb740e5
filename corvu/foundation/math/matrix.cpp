#include "corvu/foundation/math/matrix.h"

#include "platform/exception.h"

#include <cmath>
#include <vector>

namespace CorvuMath {

namespace {

/// Builds the inverse one column a round. Only the columns of the indexes done so far are ever read.
class TInversion
{
public:
    TInversion(int size, const double* matrix, double* inverse)
        : m_size(size), m_matrix(matrix), m_inverse(inverse), m_done(size, false)
    {}

    bool Run()
    {
        constexpr double kSmallestPivot = 1e-99;
        for (std::size_t round = 0; round < m_size; ++round) {
            const std::size_t pivot = LargestPivot();
            const double value = Reduced(pivot, pivot);
            if (!(std::abs(value) >= kSmallestPivot))
                return false;
            AddColumn(pivot, value);
            UpdateDoneColumns(pivot);
            m_done[pivot] = true;
        }
        return true;
    }

private:
    double Matrix(std::size_t row, std::size_t column) const { return m_matrix[row * m_size + column]; }
    double& Inverse(std::size_t row, std::size_t column) const { return m_inverse[row * m_size + column]; }

    /// The matrix's element after the eliminations so far.
    double Reduced(std::size_t row, std::size_t column) const
    {
        double sum = m_done[row] ? 0 : Matrix(row, column);
        for (std::size_t index = 0; index < m_size; ++index)
            if (m_done[index])
                sum += Inverse(row, index) * Matrix(index, column);
        return sum;
    }

    /// The first of the open indexes whose diagonal element has the largest magnitude.
    std::size_t LargestPivot() const
    {
        std::size_t pivot = m_size;
        double largest = 0;
        for (std::size_t index = 0; index < m_size; ++index) {
            if (m_done[index])
                continue;
            const double magnitude = std::abs(Reduced(index, index));
            if (pivot == m_size || magnitude > largest) {
                pivot = index;
                largest = magnitude;
            }
        }
        return pivot;
    }

    void AddColumn(std::size_t pivot, double value)
    {
        for (std::size_t row = 0; row < m_size; ++row)
            Inverse(row, pivot) = row == pivot ? 1 / value : -Reduced(row, pivot) / value;
    }

    void UpdateDoneColumns(std::size_t pivot)
    {
        for (std::size_t column = 0; column < m_size; ++column) {
            if (!m_done[column])
                continue;
            const double factor = std::exchange(Inverse(pivot, column), 0);
            for (std::size_t row = 0; row < m_size; ++row)
                Inverse(row, column) += Inverse(row, pivot) * factor;
        }
    }

    std::size_t m_size;
    const double* m_matrix;
    double* m_inverse;
    std::vector<bool> m_done;
};

} // namespace

bool MatrixInvert(int size, const double* matrix, double* inverse)
{
    return size < 1 || TInversion(size, matrix, inverse).Run();
}

void MatrixDelete(int size, double* matrix, int index)
{
    if (index < 0 || index >= size)
        AfxThrowInvalidArgException();
    const double* source = matrix;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column, ++source)
            if (row != index && column != index)
                *matrix++ = *source;
}

} // namespace CorvuMath
