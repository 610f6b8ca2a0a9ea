#pragma once

#include <functional>
#include <memory>

class cBattleSystem;

/// A reference to a battle for those who may outlive it: queued commands, dialog callbacks and Lua objects.
class cBattleHandle
{
public:
    cBattleHandle() = default;
    explicit cBattleHandle(const cBattleSystem* battle);

    /// Null once the battle has been released.
    cBattleSystem* Get() const;
    /// Null as soon as the battle has begun its exit.
    cBattleSystem* GetRunning() const;
    /// A callback that takes the step only if the battle is still running by then.
    std::function<void()> WhileRunning(std::function<void()> step) const;

private:
    std::weak_ptr<cBattleSystem* const> _Battle;
};
