/*
 * Changes how wide a nine-slice's borders are drawn, which leaves the centre its chosen scale when
 * the base class draws the pieces.
 */
#include "Library/Extension/ScaleEdge9Sprite.h"

namespace
{

float GetEdgeScale(float room, float borders)
{
    return borders > 0 ? room / borders : 0;
}

}

cScaleEdge9Sprite* cScaleEdge9Sprite::create(std::string_view path, const engine::Rect& source,
                                             const engine::Rect& capRect)
{
    return loadAs<cScaleEdge9Sprite>(path, source, capRect);
}

cScaleEdge9Sprite* cScaleEdge9Sprite::resizableCopy(const engine::Rect& capRect) const
{
    return copyAs<cScaleEdge9Sprite>(capRect);
}

engine::Size cScaleEdge9Sprite::GetCenterContentSize() const
{
    const engine::Insets cut = insets();
    return {imageSize().width - cut.left - cut.right, imageSize().height - cut.top - cut.bottom};
}

engine::Insets cScaleEdge9Sprite::drawnInsets() const
{
    const engine::Insets cut = insets();
    const engine::Size center = GetCenterContentSize();
    // The borders share what the scaled centre leaves, in proportion to their cuts. At width 100,
    // a centre of 20 at scale 2 leaves 60, so cuts of 10 and 20 are drawn 20 and 40 wide.
    const float scaleX = GetEdgeScale(contentSize().width - center.width * _CenterScale.x, cut.left + cut.right);
    const float scaleY = GetEdgeScale(contentSize().height - center.height * _CenterScale.y, cut.top + cut.bottom);
    return {cut.left * scaleX, cut.top * scaleY, cut.right * scaleX, cut.bottom * scaleY};
}
