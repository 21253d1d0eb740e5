#pragma once

/// Square matrices of size * size reals, stored row by row.
namespace CorvuMath {

/// Writes the inverse and returns true, or returns false when no pivot is left. Pivots are sought on the
/// diagonal only, so a regular matrix such as [[0, 1], [1, 0]] can fail too.
bool MatrixInvert(int size, const double* matrix, double* inverse);

/// Removes the row and the column of that index and packs the rest at the start of the array.
/// An index outside the matrix throws CInvalidArgException.
void MatrixDelete(int size, double* matrix, int index);

} // namespace CorvuMath
