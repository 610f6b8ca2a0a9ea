#pragma once

#include "Engine/Core/Geometry.h"

#include <unordered_map>

namespace engine
{

class Node;

/// What lies in front of what on screen, and which barrier is the front-most under a touch.
class TouchOrder
{
public:
    explicit TouchOrder(Point location);

    /// Greater is further in front; 0 for no node and for one that is not on screen.
    int rank(const Node* node) const;
    bool isBehindBarrier(const Node* node) const;

private:
    void walk(const Node& node);
    void record(const Node& node);
    bool hasBarrierAsBackdrop(const Node* node) const;

    Point _location;
    std::unordered_map<const Node*, int> _ranks;
    const Node* _barrier = nullptr;
};

}
