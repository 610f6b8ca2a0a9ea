/*
 * Turns a weak reference to the battle's _Lifetime into a plain pointer on demand, so that holders
 * never keep the battle alive.
 */
#include "Classes/BattleSystem/BattleHandle.h"

#include "Classes/BattleSystem/BattleSystem.h"

cBattleHandle::cBattleHandle(const cBattleSystem* battle)
{
    if (battle)
        _Battle = battle->_Lifetime;
}

cBattleSystem* cBattleHandle::Get() const
{
    const auto battle = _Battle.lock();
    return battle ? *battle : nullptr;
}

cBattleSystem* cBattleHandle::GetRunning() const
{
    cBattleSystem* battle = Get();
    return battle && !battle->GetIsExiting() ? battle : nullptr;
}

std::function<void()> cBattleHandle::WhileRunning(std::function<void()> step) const
{
    // The handle is copied into the callback, which may therefore outlive the handle it was made
    // from.
    return [handle = *this, step = std::move(step)] {
        if (handle.GetRunning())
            step();
    };
}
