#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{

/// Moves each of its planes at its own fraction of the node's movement.
class ParallaxNode : public Node
{
public:
    /// Seen from this node's parent, the plane stands at the offset plus the node's position times the ratio.
    void addPlane(Node* plane, int zOrder, Point ratio, Point offset);
    void setPosition(Point position) override;

private:
    struct Plane
    {
        Ref<Node> node;
        Point ratio;
        Point offset;
    };

    void placePlanes();

    std::vector<Plane> _planes;
};

}
