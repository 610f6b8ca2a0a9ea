#pragma once

#include "Engine/Core/Geometry.h"

namespace engine
{

/// How the design area lies on the host's surface: scaled evenly to fill it, the overhang cropped.
/// Screens are laid out for that crop, so a surface that changes its shape later shows the same part between bars.
class View
{
public:
    /// The surface, in pixels; empty until the host has made one.
    Size frameSize() const { return _frameSize; }
    void setFrameSize(Size pixels);
    Size designSize() const { return _designSize; }
    void setDesignSize(Size points);

    /// Pixels for each design point.
    float scale() const;
    /// Where the design area lies on the frame, in pixels; it may overhang.
    Rect viewport() const;
    /// The part of the design area that is not cropped.
    Rect visibleRect() const;

    /// Frame positions are in pixels from the top-left corner, as the host reports touches.
    Point toDesign(Point framePosition) const;
    Point toFrame(Point designPosition) const;

private:
    void crop();

    Size _frameSize;
    Size _designSize;
    Rect _visible;
};

}
