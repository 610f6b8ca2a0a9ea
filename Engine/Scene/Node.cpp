/*
 * Implements the scene tree: placement, drawing order, entering and leaving the running scene, and
 * drawing. A parent owns its children through references, while each child points back with a
 * plain pointer. Adding a child to a node in the scene, or removing it, sends onEnter() or
 * onExit() down the subtree, which resumes or pauses actions and schedules. A change of order only
 * marks the parent's list as unsorted, and children() sorts it when next asked. visit() draws that
 * list around the node's own picture.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Action/ActionManager.h"
#include "Engine/Action/Scheduler.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine
{
namespace
{

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float FullOpacity = 255;

// One counter serves all nodes and starts at 1, so no two additions tie, and a node never added or
// reordered keeps 0.
std::uint64_t nextArrival()
{
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    // A child outlives its parent when something else holds a reference, so its plain pointer back
    // must not dangle.
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

void Node::setPosition(Point position)
{
    _position = position;
}

void Node::setContentSize(Size size)
{
    _contentSize = size;
}

void Node::setDepth(float depth)
{
    if (std::exchange(_depth, depth) != depth && _parent)
        _parent->_childrenSorted = false;
}

void Node::setZOrder(int zOrder)
{
    _zOrder = zOrder;
    // A new number is taken even when the order is unchanged: of two otherwise equal siblings with
    // arrivals 1 and 2, the first moves to the front by getting 3.
    _arrival = nextArrival();
    if (_parent)
        _parent->_childrenSorted = false;
}

void Node::setTouchBarrier(bool barrier)
{
    _touchBarrier = barrier;
}

Transform Node::transformToParent() const
{
    Transform transform{{_scale.x, 0}, {0, _scale.y}, {}};
    if (_rotation != 0)
    {
        const float sine = std::sin(_rotation * RadiansPerDegree);
        const float cosine = std::cos(_rotation * RadiansPerDegree);
        // With y pointing up this turns clockwise: at 90 degrees the x axis becomes (0, -1).
        transform.xAxis = Point{cosine, -sine} * _scale.x;
        transform.yAxis = Point{sine, cosine} * _scale.y;
    }
    const Size size = contentSize();
    const Point pivot{_anchor.x * size.width, _anchor.y * size.height};
    // The origin is chosen so that the pivot lands on the position, or on position plus pivot when
    // the anchor is ignored. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (10,
    // 10), the pivot scales to (100, 50), so the origin is (-90, -40), or (-40, -15) when
    // ignoring.
    transform.origin = _position + ((_ignoresAnchor ? pivot : Point{}) - transform.apply(pivot));
    return transform;
}

Transform Node::transformToWorld() const
{
    return _parent ? _parent->transformToWorld() * transformToParent() : transformToParent();
}

Point Node::toWorld(Point local) const
{
    return transformToWorld().apply(local);
}

Point Node::toLocal(Point world) const
{
    return transformToWorld().inverse().apply(world);
}

Rect Node::boundingBox() const
{
    return transformToParent().apply(Rect{{}, contentSize()});
}

bool Node::isShown() const
{
    return _visible && (!_parent || _parent->isShown());
}

bool Node::isDrawnBefore(const Node& sibling) const
{
    return std::tie(_zOrder, _depth, _arrival) < std::tie(sibling._zOrder, sibling._depth, sibling._arrival);
}

const std::vector<Ref<Node>>& Node::children() const
{
    if (!std::exchange(_childrenSorted, true))
        std::ranges::sort(_children, [](const Ref<Node>& a, const Ref<Node>& b) { return a->isDrawnBefore(*b); });
    return _children;
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(children(), tag, [](const Ref<Node>& child) { return child->tag(); });
    return found == _children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->zOrder(), child->tag());
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->tag());
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    // Without cleaning up, a move between parents only pauses actions and schedules, and onEnter()
    // can resume them below.
    child->removeFromParent(false);
    child->_parent = this;
    child->_tag = tag;
    // Needs the new parent set already, since it marks that parent's list as unsorted.
    child->setZOrder(zOrder);
    _children.emplace_back(child);
    if (_inScene && !child->_inScene)
        child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp)
{
    const auto found = std::ranges::find(_children, child, &Ref<Node>::get);
    if (found == _children.end())
        return;
    // The child is often removing itself, from inside one of its own callbacks.
    child->retain();
    child->releaseLater();
    _children.erase(found);

    const std::uint64_t arrival = child->_arrival;
    if (child->_inScene)
        child->onExit();
    if (cleanUp)
        child->cleanUp();
    // A callback may have put the child back here or under another parent, and then the pointer
    // must stay. A new arrival alone proves nothing, since setZOrder() also renews it, so the list
    // is searched too.
    const bool addedAgain = child->_arrival != arrival && std::ranges::count(_children, child, &Ref<Node>::get) > 0;
    if (child->_parent == this && !addedAgain)
        child->_parent = nullptr;
}

void Node::removeAllChildren(bool cleanUp)
{
    for (const Ref<Node>& child : std::vector(children()))
        Node::removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp)
{
    if (_parent)
        _parent->removeChild(this, cleanUp);
}

// The children's callbacks may change the tree at will, so both walks go over a copy and check each child anew.
void Node::onEnter()
{
    _inScene = true;
    actionManager()->resume(this);
    scheduler()->resume(this);
    startUpdates();
    for (const Ref<Node>& child : std::vector(children()))
    {
        if (_inScene && child->_parent == this && !child->_inScene)
            child->onEnter();
    }
}

void Node::onExit()
{
    _inScene = false;
    actionManager()->pause(this);
    scheduler()->pause(this);
    // The wish itself stays set, so onEnter() starts the updates again.
    if (_wantsUpdates)
        scheduler()->unscheduleUpdate(this);
    for (const Ref<Node>& child : std::vector(children()))
    {
        if (!_inScene && child->_parent == this && child->_inScene)
            child->onExit();
    }
}

void Node::cleanUp()
{
    stopAllActions();
    // Otherwise adding the node again would restart its updates.
    _wantsUpdates = false;
    scheduler()->unscheduleAll(this);
    for (const Ref<Node>& child : std::vector(_children))
        child->cleanUp();
}

void Node::runAction(Action* action)
{
    actionManager()->add(action, this, !_inScene);
}

void Node::stopAction(const Action* action)
{
    actionManager()->remove(action, this);
}

void Node::stopAllActions()
{
    actionManager()->removeAll(this);
}

ActionManager* Node::actionManager() const
{
    return _actionManager ? _actionManager.get() : &director().actionManager();
}

void Node::setActionManager(ActionManager* manager)
{
    // The second test catches the director's own manager being passed while none is set here; the
    // actions then go on.
    if (manager == _actionManager.get() || manager == actionManager())
        return;
    stopAllActions();
    _actionManager = manager;
}

Scheduler* Node::scheduler() const
{
    return _scheduler ? _scheduler.get() : &director().scheduler();
}

void Node::setScheduler(Scheduler* newScheduler)
{
    if (newScheduler == scheduler())
        return;
    scheduler()->unscheduleAll(this);
    _scheduler = newScheduler;
    startUpdates();
}

void Node::scheduleUpdate()
{
    if (!std::exchange(_wantsUpdates, true))
        startUpdates();
}

// The scheduler is told only while the node is in the scene, so that it never keeps an unused node alive.
void Node::startUpdates()
{
    if (_wantsUpdates && _inScene)
        scheduler()->scheduleUpdate(this, [this](float seconds) { update(seconds); });
}

void Node::update(float) {}

void Node::visit(Canvas& canvas)
{
    if (!_visible || (_fadesChildren && _opacity == 0))
        return;
    const Canvas::State outer = canvas.state();
    const Canvas::State own{outer.toPixels * transformToParent(), outer.opacity};
    // The node's opacity goes into this state only when it fades its children. Its own picture
    // already carries that opacity through drawColor(), so drawing it with this state would apply
    // the fading twice.
    const Canvas::State inner{own.toPixels, _fadesChildren ? own.opacity * (static_cast<float>(_opacity) / FullOpacity)
                                                           : own.opacity};

    const std::vector<Ref<Node>>& sorted = children();
    std::size_t next = 0;
    canvas.setState(inner);
    // Sorting puts negative z orders first; the second loop carries on from the same index after
    // the picture.
    for (; next < sorted.size() && sorted[next]->_zOrder < 0; ++next)
        sorted[next]->visit(canvas);
    canvas.setState(own);
    draw(canvas);
    canvas.setState(inner);
    for (; next < sorted.size(); ++next)
        sorted[next]->visit(canvas);
    canvas.setState(outer);
}

void Node::draw(Canvas&) {}

}
