#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <string>
#include <vector>

namespace engine
{

class Action;
class ActionManager;
class Canvas;
class Scheduler;

/// An element of the scene tree. Its children are placed from its bottom-left corner.
class Node : public Object
{
public:
    static constexpr int NoTag = -1;

    Node();
    ~Node() override;

    Point position() const { return _position; }
    virtual void setPosition(Point position);
    /// The point of the node, in fractions of its size, that stands at its position and that it scales and turns about.
    Point anchor() const { return _anchor; }
    void setAnchor(Point anchor) { _anchor = anchor; }
    /// A node that ignores its anchor is placed by its bottom-left corner, but still scales about the anchor.
    bool ignoresAnchor() const { return _ignoresAnchor; }
    void setIgnoresAnchor(bool ignores) { _ignoresAnchor = ignores; }
    virtual Size contentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }
    /// In degrees, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    /// Orders siblings of equal z order: the one with the greater depth is in front.
    float depth() const { return _depth; }
    void setDepth(float depth);

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Point toWorld(Point local) const;
    Point toLocal(Point world) const;
    /// In the parent's space.
    Rect boundingBox() const;

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all of its ancestors are visible.
    bool isShown() const;
    std::uint8_t opacity() const { return _opacity; }
    void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    /// A node's opacity is its own unless it is told to fade its whole subtree.
    bool fadesChildren() const { return _fadesChildren; }
    void setFadesChildren(bool fades) { _fadesChildren = fades; }
    /// Tints the node's own picture; the colour's alpha is not used.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// The member name that a layout gave the node.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    Object* userObject() const { return _userObject; }
    void setUserObject(Object* object) { _userObject = object; }
    /// No node drawn behind a barrier gets a touch that begins on it, whatever its priority.
    /// A barrier that is a node's backdrop (its first child, or that one's first child...) spares that node.
    bool isTouchBarrier() const { return _touchBarrier; }
    void setTouchBarrier(bool barrier);

    Node* parent() const { return _parent; }
    /// In drawing order: by z order, then in the order added. Those below zero are drawn behind this node.
    const std::vector<Ref<Node>>& children() const;
    Node* childByTag(int tag) const;
    /// Keeps the child's z order and tag.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Cleaning up stops the subtree's actions and schedules; without it they pause until the node is added again.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    int zOrder() const { return _zOrder; }
    /// Puts the node in front of the siblings that have this z order already.
    void setZOrder(int zOrder);

    bool isInScene() const { return _inScene; }
    /// Called on parents before their children. An override calls the base, which passes it on to the children.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanUp();

    /// Actions advance only while the node is in the running scene, and never finish inside this call.
    void runAction(Action* action);
    /// Stops an action of this node's where it stands; one that has ended or never ran here is left alone.
    void stopAction(const Action* action);
    void stopAllActions();
    ActionManager* actionManager() const;
    /// Stops the node's actions, unless the manager is the one that it has.
    void setActionManager(ActionManager* manager);
    Scheduler* scheduler() const;
    /// A scheduled update moves to the new scheduler.
    void setScheduler(Scheduler* scheduler);
    /// Has update() called every frame while the node is in the running scene.
    void scheduleUpdate();
    virtual void update(float seconds);

    /// Draws the subtree. The canvas is in the parent's space before and after.
    virtual void visit(Canvas& canvas);

protected:
    /// Draws the node's own picture, with the canvas in the node's space.
    virtual void draw(Canvas& canvas);
    /// The node's colour with its opacity as the alpha. The canvas adds the fading of ancestors.
    Color drawColor() const { return {_color.r, _color.g, _color.b, _opacity}; }

private:
    bool isDrawnBefore(const Node& sibling) const;
    void startUpdates();

    Point _position;
    Point _anchor;
    Size _contentSize;
    Point _scale{1, 1};
    float _rotation = 0;
    float _depth = 0;
    Color _color;
    std::uint8_t _opacity = 255;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _fadesChildren = false;
    bool _touchBarrier = false;
    bool _inScene = false;
    int _tag = NoTag;
    int _zOrder = 0;
    std::string _name;
    Ref<Object> _userObject;
    Node* _parent = nullptr;
    /// Counts up with every adding and reordering; it orders siblings that are otherwise equal.
    std::uint64_t _arrival = 0;
    mutable std::vector<Ref<Node>> _children;
    mutable bool _childrenSorted = true;
    bool _wantsUpdates = false;
    /// Null stands for the director's.
    Ref<ActionManager> _actionManager;
    Ref<Scheduler> _scheduler;
};

}
