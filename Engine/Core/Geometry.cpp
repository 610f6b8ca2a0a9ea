/*
 * Does the arithmetic for points, upright rectangles and the transforms between planes. A
 * transform is two axes and an origin, and both its inverse and its products are built from the
 * same mapping that apply() uses.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Point::length() const
{
    return std::sqrt(x * x + y * y);
}

bool Rect::contains(Point point) const
{
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

Rect Rect::intersection(const Rect& other) const
{
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that do not meet would give a negative size: spans 0 to 2 and 5 to 7 give 2 - 5 =
    // -3, which becomes 0.
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    // The lowest corner takes just the negative parts of both edges. A quarter turn of a 4 by 2
    // rectangle has the edges (0, 4) and (-2, 0), so the corner moves by (-2, 0) and the size
    // becomes 2 by 4.
    const Point toLowCorner{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                            std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + toLowCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
    {
        // A plane scaled to nothing holds no point, so every point is sent far outside it.
        constexpr float FarAway = -1e9f;
        return {{}, {}, {FarAway, FarAway}};
    }
    Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so apply() uses the axes alone. For a scale of 2 and
    // an origin of (6, 0) this gives (-3, 0), which sends (6, 0) back to zero.
    result.origin = -result.apply(origin);
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner)
{
    const auto turn = [&outer](Point axis) {
        return Point{outer.xAxis.x * axis.x + outer.yAxis.x * axis.y, outer.xAxis.y * axis.x + outer.yAxis.y * axis.y};
    };
    return {turn(inner.xAxis), turn(inner.yAxis), turn(inner.origin) + outer.origin};
}

}
