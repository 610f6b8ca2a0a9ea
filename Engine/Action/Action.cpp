/*
 * Implements the stock actions on a few building blocks: Tween for gradual changes, Series for
 * sequences and repeats, EaseInOut for reshaping time, and CallAction for callbacks. An action is
 * started on a node and then advanced with the seconds elapsed since that start. Containers pass
 * both calls on to their inner actions, converting the time for them. Start has to precede
 * advanceTo, since it captures the node's state and resets the progress.
 */
#include "Engine/Action/Action.h"

#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

constexpr float Forever = std::numeric_limits<float>::infinity();
constexpr float FullOpacity = 255;

float progressOf(float elapsed, float duration)
{
    // A duration of 0 counts as finished at once, which also avoids dividing by zero.
    return elapsed >= duration ? 1 : elapsed / duration;
}

Point mix(Point from, Point to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// A change that is a function of its progress from 0 to 1.
class Tween : public Action
{
public:
    using Step = std::function<void(Node&, float)>;
    /// Looks at the target as the action starts, and gives the step that leads on from there.
    using Plan = std::function<Step(Node&)>;

    // A negative time becomes 0, so the change is complete on the first advance.
    Tween(float seconds, Plan plan) : _seconds(std::max(seconds, 0.f)), _plan(std::move(plan)) {}

    Action* clone() const override { return make<Tween>(_seconds, _plan); }
    float duration() const override { return _seconds; }
    // The plan runs anew on each start, so a repeated tween leads on from where the node is by
    // then. Until the first start _step is empty and must not be called.
    void start(Node& target) override { _step = _plan(target); }
    void advanceTo(Node& target, float elapsed) override { _step(target, progressOf(elapsed, _seconds)); }

private:
    float _seconds;
    Plan _plan;
    Step _step;
};

/// Runs its steps one after another, for a number of rounds that may be infinite.
class Series : public Action
{
public:
    Series(const std::vector<Action*>& steps, float rounds) : _rounds(rounds)
    {
        for (Action* step : steps)
        {
            // Null steps are left out, so callers may pass optional ones; a series of nothing but
            // nulls is empty and finishes at once.
            if (!step)
                continue;
            _steps.emplace_back(step);
            _roundSeconds += step->duration();
        }
    }

    // The steps are cloned too, because they hold running state that two series must not share.
    Action* clone() const override
    {
        std::vector<Action*> copies;
        for (const Ref<Action>& step : _steps)
            copies.push_back(step->clone());
        return make<Series>(copies, _rounds);
    }

    float duration() const override
    {
        // Both special cases avoid multiplying 0 by infinity, which gives NaN: here for no rounds
        // of an endless step, below for endless rounds of instant steps.
        if (_rounds == 0)
            return 0;
        return _rounds == Forever ? Forever : _roundSeconds * _rounds;
    }

    void start(Node& target) override
    {
        _stepsDone = 0;
        _stepStart = 0;
        startStep(target);
    }

    // Finishes each step whose time is over and starts the next within the same call. With steps
    // of 1 and 2 seconds, an elapsed time of 1.5 completes the first, moves _stepStart to 1 and
    // shows the second at 0.5. Steps already passed are not revisited, so elapsed must not run
    // backwards without a new start.
    void advanceTo(Node& target, float elapsed) override
    {
        // Rounding must not keep the last call from finishing every step.
        const bool isLastCall = elapsed >= duration();
        while (Action* step = currentStep())
        {
            // Rounding can put _stepStart slightly past elapsed, so the difference is kept from
            // going negative.
            const auto inStep = static_cast<float>(std::max(elapsed - _stepStart, 0.0));
            if (!isLastCall && inStep < step->duration())
            {
                step->advanceTo(target, inStep);
                return;
            }
            // A step gets its final state before the next one starts, because the next may read
            // the node's position or opacity as its beginning.
            step->advanceTo(target, step->duration());
            _stepStart += step->duration();
            ++_stepsDone;
            startStep(target);
            // Endless rounds that take no time would keep this loop from ending, so each call runs
            // one such round, as for a repeated callback.
            if (hasFinishedAnEndlessInstantRound())
                return;
        }
    }

private:
    Action* currentStep() const
    {
        if (_steps.empty())
            return nullptr;
        // With two steps and three rounds, 5 steps done means round 2, step 1, both counted from
        // 0; at 6 the round is 3, which is not below _rounds, and the series is over.
        const std::size_t roundsDone = _stepsDone / _steps.size();
        return static_cast<float>(roundsDone) < _rounds ? _steps[_stepsDone % _steps.size()].get() : nullptr;
    }

    void startStep(Node& target) const
    {
        if (Action* step = currentStep())
            step->start(target);
    }

    bool hasFinishedAnEndlessInstantRound() const
    {
        return _rounds == Forever && _roundSeconds == 0 && _stepsDone % _steps.size() == 0;
    }

    std::vector<Ref<Action>> _steps;
    float _rounds;
    float _roundSeconds = 0;
    std::size_t _stepsDone = 0;
    // Seconds from the start of the series to the start of the current step. A double, since a
    // long repeat adds up many durations and a float would lose precision sooner.
    double _stepStart = 0;
};

/// Runs another action slowly at both ends.
class EaseInOut : public Action
{
public:
    EaseInOut(Action* inner, float rate) : _inner(inner), _rate(rate) {}

    Action* clone() const override { return make<EaseInOut>(_inner->clone(), _rate); }
    float duration() const override { return _inner->duration(); }
    void start(Node& target) override { _inner->start(target); }

    void advanceTo(Node& target, float elapsed) override
    {
        const float progress = progressOf(elapsed, duration());
        // The curve is computed for the nearer end and mirrored for the second half. At rate 2,
        // progress 0.25 gives (0.5 * 0.5) / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875. Progress
        // 1 maps to exactly 1, so the inner action reaches its end.
        const float fromNearerEnd = std::pow(2 * std::min(progress, 1 - progress), _rate) / 2;
        _inner->advanceTo(target, duration() * (progress < 0.5f ? fromNearerEnd : 1 - fromNearerEnd));
    }

private:
    Ref<Action> _inner;
    float _rate;
};

// Needs at least one point. Progress is spread evenly over the segments, whatever their length:
// with three points, 0.75 is halfway along the second. At progress 1 the segment index is the last
// point and t is 0, which gives that point exactly.
Point pointOnSpline(const std::vector<Point>& points, float tension, float progress)
{
    const int last = static_cast<int>(points.size()) - 1;
    const float along = progress * static_cast<float>(last);
    const int segment = static_cast<int>(along);
    const float t = along - static_cast<float>(segment);
    // Clamping repeats the end points, which gives the first and last point a neighbor on their
    // outer side.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 2); };

    // This is a cubic Hermite curve: a smooth blend between both ends plus the pull of their
    // tangents. A tension of 1 makes the tangents zero and the path straight from point to point.
    const Point chord = mix(point(segment), point(segment + 1), t * t * (3 - 2 * t));
    return chord + tangent(segment) * (t * (1 - t) * (1 - t)) - tangent(segment + 1) * (t * t * (1 - t));
}

Action* fade(float seconds, float from, float to)
{
    return make<Tween>(seconds, [=](Node& target) {
        // The opening opacity is set on start, so the node does not show its old one until the
        // first advance.
        target.setOpacity(static_cast<std::uint8_t>(from));
        return [=](Node& node, float progress) {
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress))));
        };
    });
}

}

CallAction::CallAction(std::function<void(Node&)> function) : _function(std::move(function)) {}

Action* CallAction::clone() const
{
    return make<CallAction>(_function);
}

// Calls the function on every advance. Within a Series that is once per round, because a step
// without duration is finished by its first advance.
void CallAction::advanceTo(Node& target, float)
{
    if (_function)
        _function(target);
}

namespace actions
{

Action* moveTo(float seconds, Point position)
{
    return make<Tween>(seconds, [position](Node& target) {
        return [from = target.position(), position](Node& node, float progress) {
            node.setPosition(mix(from, position, progress));
        };
    });
}

Action* moveBy(float seconds, Point offset)
{
    return make<Tween>(seconds, [offset](Node& target) {
        return [from = target.position(), left = target.position(), offset](Node& node, float progress) mutable {
            // Whatever else has moved the node meanwhile adds to this move.
            from = from + (node.position() - left);
            left = from + offset * progress;
            node.setPosition(left);
        };
    });
}

Action* splineThrough(float seconds, std::vector<Point> points, float tension)
{
    // The curve needs a point, and a delay still takes up the same time in a sequence.
    if (points.empty())
        return delay(seconds);
    return make<Tween>(seconds, [points = std::move(points), tension](Node&) {
        // The node's own position is not used, so it jumps to the first point as the action
        // begins.
        return [=](Node& node, float progress) { node.setPosition(pointOnSpline(points, tension, progress)); };
    });
}

Action* scaleTo(float seconds, float scaleX, float scaleY)
{
    return make<Tween>(seconds, [to = Point{scaleX, scaleY}](Node& target) {
        return [from = Point{target.scaleX(), target.scaleY()}, to](Node& node, float progress) {
            const Point scale = mix(from, to, progress);
            node.setScaleX(scale.x);
            node.setScaleY(scale.y);
        };
    });
}

Action* fadeTo(float seconds, std::uint8_t opacity)
{
    return make<Tween>(seconds, [opacity](Node& target) {
        return [from = target.opacity(), opacity](Node& node, float progress) {
            // From 200 to 100, a progress of 0.25 gives 200 - 25 = 175.
            node.setOpacity(static_cast<std::uint8_t>(std::lround(from + (opacity - from) * progress)));
        };
    });
}

Action* fadeIn(float seconds)
{
    return fade(seconds, 0, FullOpacity);
}

Action* fadeOut(float seconds)
{
    return fade(seconds, FullOpacity, 0);
}

Action* delay(float seconds)
{
    return make<Tween>(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action* call(std::function<void()> function)
{
    return callWithNode([function = std::move(function)](Node&) {
        // The wrapper itself is never empty, so CallAction's check would not notice that the
        // function inside is.
        if (function)
            function();
    });
}

Action* callWithNode(std::function<void(Node&)> function)
{
    return make<CallAction>(std::move(function));
}

Action* sequence(std::vector<Action*> steps)
{
    return make<Series>(steps, 1.f);
}

Action* repeat(Action* action, unsigned times)
{
    // With 0 times the series has no current step, so the action is neither started nor advanced.
    return make<Series>(std::vector{action}, static_cast<float>(times));
}

Action* repeatForever(Action* action)
{
    // Its duration is infinite, so steps placed after it in a sequence are not reached.
    return make<Series>(std::vector{action}, Forever);
}

// The action must not be null, since EaseInOut asks it for its duration; sequence and the repeats
// do accept null.
Action* easeInOut(Action* action, float rate)
{
    return make<EaseInOut>(action, rate);
}

}

}
