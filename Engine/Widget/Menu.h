#pragma once

#include "Engine/Widget/ControlButton.h"

namespace engine
{

/// A button that consists of one node, usually a label or a sprite, and has that node's size.
class MenuItem : public ControlButton
{
public:
    using Handler = std::function<void(MenuItem& sender)>;

    MenuItem(Node* face, Handler handler);

    Node* face() const { return _face; }

private:
    Ref<Node> _face;
};

/// A group of items around its own position, which starts as the centre of the window.
class Menu : public Node
{
public:
    static constexpr float DefaultGap = 5;

    Menu();

    /// From top to bottom, and from left to right, in the order of the children.
    void alignVertically(float gap = DefaultGap);
    void alignHorizontally(float gap = DefaultGap);

private:
    void alignAlong(Point axis, float gap);
};

}
