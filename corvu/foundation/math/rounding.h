#pragma once

// Halves round up in both functions, so -2.5 gives -2.
namespace CorvuMath {

/// The nearest int; NanI for a NaN, the smallest or largest int for a value beyond the range.
int rint(double value);
/// Rounds to that many decimals; a negative count rounds to tens, hundreds and so on.
double round(double value, int digits);

} // namespace CorvuMath
