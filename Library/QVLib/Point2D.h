/*
 * Adds, subtracts and compares pairs of numbers, and lets whole-number pairs serve as keys in hash
 * containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace QVLib
{

/// A point or an offset; the cells of a map are sPoint2D<int>.
template <class T>
requires std::is_arithmetic_v<T>
struct sPoint2D
{
    T x = 0;
    T y = 0;

    constexpr sPoint2D() = default;
    constexpr sPoint2D(T xValue, T yValue) : x(xValue), y(yValue) {}

    constexpr sPoint2D operator+(const sPoint2D& other) const { return {x + other.x, y + other.y}; }
    constexpr sPoint2D operator-(const sPoint2D& other) const { return {x - other.x, y - other.y}; }
    constexpr sPoint2D& operator+=(const sPoint2D& other) { return *this = *this + other; }
    constexpr sPoint2D& operator-=(const sPoint2D& other) { return *this = *this - other; }

    /// Exact for integers, whose epsilon is 0, and within a few roundings for reals.
    constexpr bool operator==(const sPoint2D& other) const { return IsNear(x, other.x) && IsNear(y, other.y); }

private:
    // A fixed distance, about 6e-7 for float, that does not grow with the values; far from the
    // origin only equal coordinates match.
    static constexpr T Tolerance = 5 * std::numeric_limits<T>::epsilon();

    static constexpr bool IsNear(T a, T b) { return b >= a - Tolerance && b <= a + Tolerance; }
};

}

template <>
struct std::hash<QVLib::sPoint2D<int>>
{
    std::size_t operator()(const QVLib::sPoint2D<int>& point) const noexcept
    {
        constexpr std::uint32_t ColumnStride = 100000;
        // Unsigned arithmetic lets negative cells wrap without undefined overflow. The cell (2, 3)
        // gives 200003, as does (1, 100003); such a clash costs only time, since equality still
        // tells them apart.
        return static_cast<std::uint32_t>(point.x) * ColumnStride + static_cast<std::uint32_t>(point.y);
    }
};
