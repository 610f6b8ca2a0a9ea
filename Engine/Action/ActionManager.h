#pragma once

#include "Engine/Core/Object.h"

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

    void add(Action* action, Node* target, bool paused);
    void removeAll(Node* target);
    void pause(Node* target);
    void resume(Node* target);
    int countRunning(const Node* target) const;
};

}
