#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

class Node;

/// A change to a node that takes time.
class Action : public Object
{
public:
    /// A fresh action that does the same.
    virtual Action* clone() const = 0;
    virtual float duration() const = 0;

    /// Starts, or starts again, from the target's present state.
    virtual void start(Node& target) = 0;
    /// Shows the state at `elapsed` seconds from the start; the last call is at the duration.
    virtual void advanceTo(Node& target, float elapsed) = 0;
};

/// Calls a function, taking no time.
class CallAction : public Action
{
public:
    explicit CallAction(std::function<void(Node&)> function);

    Action* clone() const override;
    float duration() const override { return 0; }
    void start(Node&) override {}
    void advanceTo(Node& target, float elapsed) override;

private:
    std::function<void(Node&)> _function;
};

/// The stock actions. Each lives to the end of the frame unless it is run.
namespace actions
{

Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
/// Along a cardinal spline through the points.
Action* splineThrough(float seconds, std::vector<Point> points, float tension);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* fadeTo(float seconds, std::uint8_t opacity);
/// From transparent to opaque, and from opaque to transparent, whatever the node's opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node&)> function);
Action* sequence(std::vector<Action*> steps);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
Action* easeInOut(Action* action, float rate);

}

}
