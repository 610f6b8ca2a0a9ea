/*
 * Limits a layer's drawing to its clip rectangle, and holds touches to the same rectangles by
 * testing the point in the own space of each clipping ancestor.
 */
#include "Engine/Widget/ClipLayer.h"

#include "Engine/Render/Canvas.h"

namespace engine
{

void ClipLayer::visit(Canvas& canvas)
{
    // Leaves before the push, so that pushes and pops stay paired.
    if (!isVisible())
        return;
    canvas.pushClip(transformToWorld().apply(clipRect()));
    Layer::visit(canvas);
    canvas.popClip();
}

Rect ClipLayer::clipRect() const
{
    return {{}, contentSize()};
}

bool isUnderPoint(const Node& node, Point world)
{
    if (!node.isShown() || !Rect{{}, node.contentSize()}.contains(node.toLocal(world)))
        return false;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
    {
        const auto* clip = dynamic_cast<const ClipLayer*>(ancestor);
        if (clip && !clip->clipRect().contains(clip->toLocal(world)))
            return false;
    }
    return true;
}

}
