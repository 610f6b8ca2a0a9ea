/*
 * Numbers the nodes of the running scene, then of the overlay, from back to front, for one touch
 * position. Later barriers under the touch replace earlier ones, so the front-most remains.
 */
#include "Engine/Input/TouchOrder.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace engine
{

TouchOrder::TouchOrder(Point location) : _location(location)
{
    if (const Scene* scene = director().runningScene())
        walk(*scene);
    walk(director().overlay());
}

int TouchOrder::rank(const Node* node) const
{
    const auto found = _ranks.find(node);
    return found == _ranks.end() ? 0 : found->second;
}

bool TouchOrder::isBehindBarrier(const Node* node) const
{
    return rank(node) < rank(_barrier) && !hasBarrierAsBackdrop(node);
}

void TouchOrder::walk(const Node& node)
{
    auto child = node.children().begin();
    // Relies on children sorted by zOrder. Children at -1 and 0 give ranks 1 and 3, their parent
    // 2.
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        walk(**child);
    record(node);
    for (; child != node.children().end(); ++child)
        walk(**child);
}

void TouchOrder::record(const Node& node)
{
    _ranks.emplace(&node, static_cast<int>(_ranks.size()) + 1);
    if (node.isTouchBarrier() && node.isShown() && Rect{{}, node.contentSize()}.contains(node.toLocal(_location)))
        _barrier = &node;
}

bool TouchOrder::hasBarrierAsBackdrop(const Node* node) const
{
    // Follows first children down, so a node whose rearmost content is the barrier is not blocked
    // by it.
    while (node && node != _barrier)
        node = node->children().empty() ? nullptr : node->children().front().get();
    return node != nullptr;
}

}
