#pragma once

#include "Engine/Core/Geometry.h"

namespace QVLib::QVGesture
{

/// Where one finger began, where it is, and its latest step.
struct sTouchTrail
{
    sTouchTrail(int touchID, engine::Point start) : _TouchID(touchID), _StartPoint(start), _LastPoint(start) {}

    int _TouchID;
    engine::Point _StartPoint;
    engine::Point _LastPoint;
    engine::Point _LastDelta;

protected:
    void StepTo(engine::Point point)
    {
        _LastDelta = point - _LastPoint;
        _LastPoint = point;
    }
};

}
