#pragma once

namespace CorvuMath {

/// The density of the standard normal distribution.
double NormalDensity(double x);
/// The standard normal distribution function, by a polynomial that is right to about seven decimals.
double NormalDistribution(double x);

} // namespace CorvuMath
