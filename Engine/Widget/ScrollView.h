#pragma once

#include "Engine/Widget/ClipLayer.h"

#include <functional>
#include <optional>

namespace engine
{

enum class ScrollDirection
{
    Horizontal,
    Vertical,
    Both
};

/// A window onto a larger container, which the player drags and flings; it does not swallow touches.
/// The node's own size is the window's. Children that are added to it go into the container.
class ScrollView : public ClipLayer
{
public:
    ScrollView();

    Node* container() const { return _container; }
    /// Replaces the container, which keeps its size and scale, and puts it at offset (0, 0).
    void setContainer(Node* container);

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    /// The size of what is scrolled. Changing it neither moves the container nor calls the scroll handler.
    Size containerSize() const { return _container->contentSize(); }
    void setContainerSize(Size size) { _container->setContentSize(size); }

    /// The container's position.
    Point contentOffset() const { return _container->position(); }
    /// Ends any glide and calls the scroll handler, even for the same offset. The offset is not clamped.
    void setContentOffset(Point offset);
    /// Shows the container's top-left corner.
    void scrollToTop();
    /// The offsets between which a drag comes to rest. A container smaller than the view rests at its top left.
    Point minOffset() const;
    Point maxOffset() const;

    ScrollDirection direction() const { return _direction; }
    void setDirection(ScrollDirection direction) { _direction = direction; }
    /// Called after every change of the offset; an empty function ends that.
    void setScrollHandler(std::function<void()> handler) { _scrollHandler = std::move(handler); }
    /// True from a touch's first real movement until every other handler has been told of its end.
    bool isDragging() const { return _dragging; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Point alongDirection(Point movement) const;
    Point nearestRestingOffset(Point offset) const;
    void moveContainer(Point offset);
    void glide(float seconds);

    Ref<Node> _container;
    ScrollDirection _direction = ScrollDirection::Both;
    std::function<void()> _scrollHandler;
    std::optional<int> _touchId;
    bool _dragging = false;
    bool _gliding = false;
    Point _velocity;
    Point _draggedThisFrame;
};

}
