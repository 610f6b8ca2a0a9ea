/*
 * Combines shapes by keeping the greater level at each pixel, so overlaps do not add up. Growing a
 * shape stamps it at each offset within reach of the radius, fainter at the rim.
 */
#include "Engine/Render/Mask.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr int Full = 255;

/// Like Mask::stamp(), with the shape's levels lowered by `loss`.
void stampFainter(Mask& target, const Mask& shape, int left, int top, int loss)
{
    // The loops are clipped to both masks: with `left` at -3, they start at the shape's column 3.
    const int firstColumn = std::max(-left, 0);
    const int endColumn = std::min(shape.width, target.width - left);
    const int endRow = std::min(shape.height, target.height - top);
    const std::uint8_t* from = shape.levels.data();
    std::uint8_t* to = target.levels.data();
    for (int y = std::max(-top, 0); y < endRow; ++y)
    {
        for (int x = firstColumn; x < endColumn; ++x)
        {
            // As an int, a level below 0 loses the comparison instead of wrapping.
            const int level = from[y * shape.width + x] - loss;
            std::uint8_t& present = to[(y + top) * target.width + x + left];
            if (level > present)
                present = static_cast<std::uint8_t>(level);
        }
    }
}

}

void Mask::stamp(const Mask& shape, int left, int top)
{
    stampFainter(*this, shape, left, top, 0);
}

Mask Mask::grown(float radius) const
{
    Mask result(width, height);
    const auto reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y)
    {
        for (int x = -reach; x <= reach; ++x)
        {
            // With a radius of 1.5, the offset (2, 0) overshoots by 0.5 and loses 127 levels,
            // while (2, 2) overshoots by 1.33 and is skipped.
            const double overshoot = std::max(std::hypot(x, y) - radius, 0.0);
            if (overshoot < 1)
                stampFainter(result, *this, x, y, static_cast<int>(overshoot * Full));
        }
    }
    return result;
}

}
