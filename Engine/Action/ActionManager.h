#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace engine
{

class Action;
class Node;

/// Advances the running actions of nodes, in the order in which they were started.
class ActionManager : public Object
{
public:
    ActionManager();
    ~ActionManager() override;

    void tick(float seconds);

    /// For Node, which withdraws its actions when it is destroyed; everyone else calls Node::runAction().
    void add(Action* action, Node* target, bool paused);
    void remove(const Action* action, const Node* target);
    void removeAll(Node* target);
    void pause(Node* target);
    void resume(Node* target);
    int countRunning(const Node* target) const;

private:
    struct Run;

    void advance(Run& run, float seconds);
    void dropFinished();
    void setPaused(const Node* target, bool paused);

    std::vector<std::shared_ptr<Run>> _runs;
};

}
