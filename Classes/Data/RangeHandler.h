#pragma once

#include "Library/QVLib/Point2D.h"

#include <functional>
#include <memory>

enum class eRangeType
{
    Donut
};

/// The reach or the area of a skill, as offsets from a centre cell.
class cRangeHandler
{
public:
    using OffsetFunction = std::function<void(const QVLib::sPoint2D<int>&)>;

    cRangeHandler(int minRange, int maxRange) : _MinRange(minRange), _MaxRange(maxRange) {}
    virtual ~cRangeHandler() = default;

    /// Calls the function once for each offset of the shape.
    virtual void GetRange(OffsetFunction function) const = 0;

    int GetMinRange() const { return _MinRange; }
    int GetMaxRange() const { return _MaxRange; }

private:
    int _MinRange;
    int _MaxRange;
};

/// The cells whose walking distance from the centre lies between the two ranges, row by row from the top.
class cDonutRangeHandler : public cRangeHandler
{
public:
    using cRangeHandler::cRangeHandler;

    void GetRange(OffsetFunction function) const override;
};

std::shared_ptr<cRangeHandler> RangeHandlerFactory(eRangeType type, int minRange, int maxRange);
