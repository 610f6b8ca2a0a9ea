/*
 * Places the planes anew after each setPosition(), at fractions of the movement.
 */
#include "Engine/Scene/ParallaxNode.h"

namespace engine
{

void ParallaxNode::addPlane(Node* plane, int zOrder, Point ratio, Point offset)
{
    addChild(plane, zOrder);
    _planes.push_back({plane, ratio, offset});
    placePlanes();
}

void ParallaxNode::setPosition(Point position)
{
    Node::setPosition(position);
    placePlanes();
}

void ParallaxNode::placePlanes()
{
    std::erase_if(_planes, [this](const Plane& plane) { return !plane.node || plane.node->parent() != this; });
    const Point moved = position();
    // Subtracting the node's position cancels its own shift: at x 100 with ratio 0.5 and no
    // offset, the plane sits at -50 and appears at 50.
    for (const Plane& plane : _planes)
        plane.node->setPosition(plane.offset + Point{moved.x * plane.ratio.x, moved.y * plane.ratio.y} - moved);
}

}
