/*
 * Moves running actions forward by the frame's time. add() appends a run, and tick() hands the
 * unpaused ones to advance(). A null target marks a run as over: removal sets that mark, and
 * dropFinished() then takes the marked runs out. A tick walks a copy of the list, so a run removed
 * midway stays in memory and is passed over by its mark.
 */
#include "Engine/Action/ActionManager.h"

#include "Engine/Action/Action.h"
#include "Engine/Action/Timing.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace engine
{

struct ActionManager::Run
{
    Ref<Action> action;
    /// Null once the run is over. It is no reference, or a node with an endless action could never be freed.
    Node* target = nullptr;
    bool paused = false;
    double elapsed = 0;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::tick(float seconds)
{
    // An action may give up the last other reference to this manager, which dropFinished() still
    // needs after the loop.
    const Ref<ActionManager> keepAlive(this);
    // add() may reallocate the list during the loop. A run added then is not in the copy and first
    // advances on a later tick.
    for (const std::shared_ptr<Run>& run : std::vector(_runs))
    {
        if (run->target && !run->paused)
            advance(*run, seconds);
    }
    dropFinished();
}

void ActionManager::advance(Run& run, float seconds)
{
    // The run has a plain pointer, so this reference keeps the node alive while the action works
    // on it.
    const Ref<Node> target(run.target);
    const float duration = run.action->duration();
    run.elapsed += seconds;
    // With a duration of 1, an elapsed time of 0.999995 counts as over, and the action gets
    // exactly 1 as its last time.
    const bool ends = run.elapsed + TimeTolerance >= duration;
    // Cleared before the last advanceTo(), so that countRunning() leaves this run out if it is
    // asked from there.
    if (ends)
        run.target = nullptr;
    run.action->advanceTo(*target, ends ? duration : static_cast<float>(run.elapsed));
}

void ActionManager::add(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    _runs.push_back(std::make_shared<Run>(Run{action, target, paused}));
    action->start(*target);
}

void ActionManager::remove(const Action* action, const Node* target)
{
    for (const std::shared_ptr<Run>& run : _runs)
    {
        if (run->action.get() == action && run->target == target)
            run->target = nullptr;
    }
    dropFinished();
}

void ActionManager::removeAll(Node* target)
{
    if (countRunning(target) == 0)
        return;
    for (const std::shared_ptr<Run>& run : _runs)
    {
        if (run->target == target)
            run->target = nullptr;
    }
    dropFinished();
}

void ActionManager::dropFinished()
{
    const auto isFinished = [](const std::shared_ptr<Run>& run) { return !run->target; };
    if (std::ranges::none_of(_runs, isFinished))
        return;
    // Destroying an action can destroy a node, which calls back here; so it waits until the list is in order.
    const auto previous = _runs;
    std::erase_if(_runs, isFinished);
}

void ActionManager::pause(Node* target)
{
    setPaused(target, true);
}

void ActionManager::resume(Node* target)
{
    setPaused(target, false);
}

void ActionManager::setPaused(const Node* target, bool paused)
{
    for (const std::shared_ptr<Run>& run : _runs)
    {
        if (run->target == target)
            run->paused = paused;
    }
}

int ActionManager::countRunning(const Node* target) const
{
    return static_cast<int>(std::ranges::count(_runs, target, &Run::target));
}

}
