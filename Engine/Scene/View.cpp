/*
 * Maps between design points and frame pixels. The first frame size with an area, or a new design
 * size, fixes the visible part through crop(); later frame sizes change only the scale and
 * viewport.
 */
#include "Engine/Scene/View.h"

#include <algorithm>

namespace engine
{
namespace
{

bool hasArea(Size size)
{
    return size.width > 0 && size.height > 0;
}

}

void View::setFrameSize(Size pixels)
{
    if (!hasArea(pixels))
        return;
    const bool isFirst = !hasArea(_frameSize);
    _frameSize = pixels;
    if (!hasArea(_designSize))
        _designSize = pixels;
    if (isFirst)
        crop();
}

void View::setDesignSize(Size points)
{
    _designSize = points;
    crop();
}

void View::crop()
{
    _visible = {{}, _designSize};
    if (!hasArea(_frameSize) || !hasArea(_designSize))
        return;
    // The larger ratio fills the frame: 1000 by 500 over a design of 400 by 300 gives 2.5, which
    // shows 400 by 200 from (0, 50).
    const float filling = std::max(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    const Size shown{_frameSize.width / filling, _frameSize.height / filling};
    _visible = {_designSize.centre() - shown.centre(), shown};
}

float View::scale() const
{
    if (!hasArea(_frameSize) || !hasArea(_visible.size))
        return 1;
    // The smaller ratio keeps the cropped part whole: if that frame becomes 500 by 500, the scale
    // is 1.25, with bars.
    return std::min(_frameSize.width / _visible.size.width, _frameSize.height / _visible.size.height);
}

Rect View::viewport() const
{
    const Size scaled = _designSize * scale();
    return {_frameSize.centre() - scaled.centre(), scaled};
}

Rect View::visibleRect() const
{
    return _visible;
}

Point View::toDesign(Point framePosition) const
{
    return (Point{framePosition.x, _frameSize.height - framePosition.y} - viewport().origin) / scale();
}

Point View::toFrame(Point designPosition) const
{
    const Point fromBottom = designPosition * scale() + viewport().origin;
    return {fromBottom.x, _frameSize.height - fromBottom.y};
}

}
