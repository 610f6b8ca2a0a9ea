/*
 * Walks the cells of a diamond-shaped ring around a centre and hands each offset to a callback.
 */
#include "Classes/Data/RangeHandler.h"

#include "Library/QVLib/Math.h"

void cDonutRangeHandler::GetRange(OffsetFunction function) const
{
    if (!function)
        return;

    for (int y = -GetMaxRange(); y <= GetMaxRange(); ++y)
    {
        // Each row is as wide as the steps left after y. For ranges 1 to 2, row -2 has only x = 0,
        // while row 0 runs from -2 to 2 and skips the centre, whose distance 0 is below 1.
        const int halfWidth = GetMaxRange() - QVLib::Abs(y);
        for (int x = -halfWidth; x <= halfWidth; ++x)
        {
            if (QVLib::Abs(x) + QVLib::Abs(y) >= GetMinRange())
                function({x, y});
        }
    }
}

// Any type other than Donut gives an empty pointer.
std::shared_ptr<cRangeHandler> RangeHandlerFactory(eRangeType type, int minRange, int maxRange)
{
    return type == eRangeType::Donut ? std::make_shared<cDonutRangeHandler>(minRange, maxRange) : nullptr;
}
