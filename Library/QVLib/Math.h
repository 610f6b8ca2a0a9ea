#pragma once

#include <cmath>
#include <concepts>
#include <cstdlib>

namespace QVLib
{

template <class Number>
Number Abs(Number value)
{
    return std::abs(value);
}

/// The nearest whole number, halves away from zero; worked in double whatever the type.
template <std::floating_point Real>
Real Round(Real value)
{
    const auto wide = static_cast<double>(value);
    return static_cast<Real>(wide > 0 ? std::floor(wide + 0.5) : std::ceil(wide - 0.5));
}

inline long LRound(double value)
{
    return static_cast<long>(Round(value));
}

inline long long LLRound(double value)
{
    return static_cast<long long>(Round(value));
}

template <std::floating_point Real>
Real Floor(Real value)
{
    return std::floor(value);
}

template <std::floating_point Real>
Real Ceil(Real value)
{
    return std::ceil(value);
}

/// Rounds towards zero; a NaN gives 0.
template <std::floating_point Real>
Real Trunc(Real value)
{
    return std::isnan(value) ? 0 : std::trunc(value);
}

template <std::floating_point Real>
Real Mod(Real value, Real divisor)
{
    return std::fmod(value, divisor);
}

template <std::floating_point Real>
Real Exp(Real value)
{
    return std::exp(value);
}

template <std::floating_point Real>
Real Log(Real value)
{
    return std::log(value);
}

template <std::floating_point Real>
Real Pow(Real base, Real exponent)
{
    return std::pow(base, exponent);
}

/// Worked in double, then narrowed to the type of the base.
template <std::floating_point Real>
Real Pow(Real base, std::integral auto exponent)
{
    return static_cast<Real>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}
