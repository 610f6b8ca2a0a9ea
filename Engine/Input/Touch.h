#pragma once

#include "Engine/Core/Geometry.h"

namespace engine
{

/// One finger, in world points.
struct Touch
{
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

/// Something that takes touches. It follows a touch to its end only if it claims it by returning true at its beginning.
class TouchHandler
{
public:
    /// Leaves the dispatcher.
    virtual ~TouchHandler();

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

}
