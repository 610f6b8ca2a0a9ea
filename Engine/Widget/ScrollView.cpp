/*
 * Moves a container behind a clipping window in answer to one touch at a time. Touch moves shift
 * it at once and add up their distance, which update() turns into a smoothed velocity each frame.
 * When a dragging finger lifts, glide() carries the container on until friction and the spring at
 * the limits bring it to rest. Drags, glides and setContentOffset() all move it through
 * moveContainer(), which calls the scroll handler.
 */
#include "Engine/Widget/ScrollView.h"

#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

/// In SD points: a finger that strays less than this is still tapping.
constexpr float DragSlop = 3;
/// The share of a drag that moves the container while it is beyond its limits.
constexpr float OverscrollGrip = 0.4f;
/// How much of the latest frame goes into the estimate of a drag's velocity.
constexpr float VelocitySmoothing = 0.5f;
/// Rates of exponential decay, for each second.
constexpr float Friction = 5;
constexpr float OverscrollFriction = 40;
constexpr float SpringRate = 14;
// A glide ends only when it is no faster than this and no farther beyond the limits than
// RestingDistance.
constexpr float RestingSpeed = 12;
constexpr float RestingDistance = 0.5f;

/// Scales each component by the first factor where there is no overshoot, and by the second where there is.
Point weigh(Point value, Point overshoot, float inside, float outside)
{
    return {value.x * (overshoot.x == 0 ? inside : outside), value.y * (overshoot.y == 0 ? inside : outside)};
}

}

ScrollView::ScrollView()
{
    auto* container = make<Layer>();
    container->setContentSize({});
    setContainer(container);
    setTouchEnabled(true);
}

void ScrollView::setContainer(Node* container)
{
    const Ref<Node> replaced = std::exchange(_container, container);
    if (replaced)
        Node::removeChild(replaced, /*cleanUp=*/false);
    container->setIgnoresAnchor(false);
    container->setAnchor({});
    container->setPosition({});
    // Node's own version, because this class's addChild() would put the container into itself.
    Node::addChild(container, 0, container->tag());
}

void ScrollView::setContentOffset(Point offset)
{
    _gliding = false;
    moveContainer(offset);
}

void ScrollView::scrollToTop()
{
    setContentOffset({0, minOffset().y});
}

// In a view 100 high, a container 300 high moves between y = -200, its top, and 0. One that is 60
// high has 40 for both limits, which pins it to the top.
Point ScrollView::minOffset() const
{
    const Size scrolled = _container->boundingBox().size;
    return {std::min(viewSize().width - scrolled.width, 0.0f), viewSize().height - scrolled.height};
}

Point ScrollView::maxOffset() const
{
    return {0, std::max(minOffset().y, 0.0f)};
}

void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    _container->addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanUp)
{
    if (child && child->parent() == this)
        Node::removeChild(child, cleanUp);
    else
        _container->removeChild(child, cleanUp);
}

void ScrollView::removeAllChildren(bool cleanUp)
{
    _container->removeAllChildren(cleanUp);
}

void ScrollView::onEnter()
{
    ClipLayer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit()
{
    // A touch id kept here would make onTouchBegan() refuse other fingers after a return to the
    // scene.
    _touchId.reset();
    _dragging = false;
    ClipLayer::onExit();
}

void ScrollView::update(float seconds)
{
    // The flag outlasts the touch until this update, so handlers told later of the touch's end can
    // still see that it was a drag. While a finger is held still, the velocity halves each frame.
    if (!_touchId)
        _dragging = false;
    else if (seconds > 0)
        _velocity = _velocity + (std::exchange(_draggedThisFrame, {}) / seconds - _velocity) * VelocitySmoothing;
    if (_gliding)
        glide(seconds);
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (_touchId && *_touchId != touch.id)
        return false;
    _touchId.reset();
    _dragging = false;
    if (!isUnderPoint(*this, touch.location))
        return false;
    _touchId = touch.id;
    // Without velocity a running glide stops at the next update, unless it is beyond the limits,
    // where the spring keeps pulling until a drag starts.
    _velocity = _draggedThisFrame = {};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    // The first movement counts from the start of the touch, so the distance held back by the slop
    // is not lost.
    const Point from = _dragging ? touch.previousLocation : touch.startLocation;
    const Point movement = alongDirection(toLocal(touch.location) - toLocal(from));
    if (!_dragging && movement.length() < DragSlop * director().resourceScale())
        return;
    _dragging = true;
    _gliding = false;
    _draggedThisFrame = _draggedThisFrame + movement;

    const Point wanted = contentOffset() + movement;
    const Point limit = nearestRestingOffset(wanted);
    const Point beyondBefore = contentOffset() - nearestRestingOffset(contentOffset());
    // Only the change in overshoot is damped. From a limit of 0, a movement of 10 has 6 taken back
    // and ends at 4; another 10 ends at 8.
    const Point newlyBeyond = wanted - limit - beyondBefore;
    moveContainer(wanted - weigh(newlyBeyond, wanted - limit, 0, 1 - OverscrollGrip));
}

void ScrollView::onTouchEnded(const Touch&)
{
    _touchId.reset();
    _gliding |= _dragging;
}

void ScrollView::onTouchCancelled(const Touch& touch)
{
    // Runs while _dragging is still set, so that a container beyond its limits springs back;
    // clearing the velocity then prevents a fling.
    onTouchEnded(touch);
    _velocity = {};
    _dragging = false;
}

Point ScrollView::alongDirection(Point movement) const
{
    return {_direction == ScrollDirection::Vertical ? 0 : movement.x,
            _direction == ScrollDirection::Horizontal ? 0 : movement.y};
}

Point ScrollView::nearestRestingOffset(Point offset) const
{
    const Point low = minOffset();
    const Point high = maxOffset();
    const Point clamped{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    // A direction that does not scroll keeps its offset, so it never counts as overshoot and no
    // spring acts on it.
    return {_direction == ScrollDirection::Vertical ? offset.x : clamped.x,
            _direction == ScrollDirection::Horizontal ? offset.y : clamped.y};
}

void ScrollView::moveContainer(Point offset)
{
    _container->setPosition(offset);
    // Calls a copy, so that the handler may replace itself while it runs.
    if (const auto handler = _scrollHandler)
        handler();
}

void ScrollView::glide(float seconds)
{
    const Point reached = contentOffset() + _velocity * seconds;
    const Point rest = nearestRestingOffset(reached);
    const Point overshoot = reached - rest;
    _velocity = weigh(_velocity, overshoot, std::exp(-Friction * seconds), std::exp(-OverscrollFriction * seconds));
    _gliding = _velocity.length() > RestingSpeed || overshoot.length() > RestingDistance;
    // The spring leaves exp(-0.7), about half, of the overshoot after 0.05 seconds. The last step
    // lands exactly on the resting offset.
    moveContainer(_gliding ? rest + overshoot * std::exp(-SpringRate * seconds) : rest);
}

}
