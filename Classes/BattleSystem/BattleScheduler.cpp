/*
 * Gives a battle its own scheduler, which the director's scheduler ticks like any other target, so
 * that speed and pausing touch the battle alone. Time flows from the director to the battle
 * scheduler, is scaled there and goes on to the action manager and the animators. The destructor
 * has to cut the link to the director.
 */
#include "Classes/BattleSystem/BattleScheduler.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Action/ActionManager.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/EngineObject.h"

#include <array>
#include <utility>

namespace
{

constexpr std::array GAME_SPEEDS{1.0f, 2.0f, 4.0f};
constexpr int SPEED_COUNT = GAME_SPEEDS.size();

template <class Clock>
void Drive(Clock* clock, engine::Scheduler& driver)
{
    // The callback holds a bare pointer, so the clock must be unscheduled before it is destroyed.
    driver.scheduleUpdate(clock, [clock](float seconds) { clock->tick(seconds); });
}

}

cBattleScheduler::cBattleScheduler(cBattleSystem* battle)
    : _Scheduler(MakeEngineObject<engine::Scheduler>()), _BattleSystem(battle),
      _ActionManager(MakeEngineObject<engine::ActionManager>()), _SpeedIndex(GetSavedSpeedIndex())
{
    _Scheduler->setTimeScale(GetCurrentGameSpeed());
    Drive(_ActionManager.get(), *_Scheduler);
    Drive(_Scheduler.get(), engine::director().scheduler());
}

cBattleScheduler::~cBattleScheduler()
{
    engine::director().scheduler().unscheduleUpdate(_Scheduler.get());
}

void cBattleScheduler::ScheduleAnimator(const std::shared_ptr<cAnimator>& animator) const
{
    if (!animator)
        return;
    // The battle clock is set first, so that the frame update is registered with it.
    animator->setScheduler(_Scheduler.get());
    animator->scheduleUpdate();
    ScheduleNode(animator);
}

void cBattleScheduler::ScheduleNode(const std::shared_ptr<engine::Node>& node) const
{
    if (node)
        node->setActionManager(_ActionManager.get());
}

void cBattleScheduler::Pause()
{
    // Resuming first keeps a second Pause from overwriting the stored targets and losing those
    // that the first one stopped.
    Resume();
    _PausedTargets = _Scheduler->pauseAll();
}

void cBattleScheduler::Resume()
{
    // The exchange empties the list, so a second Resume has nothing left to wake.
    _Scheduler->resume(std::exchange(_PausedTargets, {}));
}

void cBattleScheduler::ChangeSpeed()
{
    // Wraps around: from index 2, (2 + 1) % 3 is 0, so speed 4 is followed by speed 1.
    _SpeedIndex = (_SpeedIndex + 1) % SPEED_COUNT;
    _Scheduler->setTimeScale(GetCurrentGameSpeed());
    if (const auto gameInfo = FindGameInfo())
        gameInfo->SetSpeedIndex(_SpeedIndex);
    Dispatch<sSpeedChangedEvent>(*this);
}

float cBattleScheduler::GetCurrentGameSpeed() const
{
    return GAME_SPEEDS[_SpeedIndex];
}

int cBattleScheduler::GetSavedSpeedIndex()
{
    const auto gameInfo = FindGameInfo();
    const int index = gameInfo ? gameInfo->GetSpeedIndex() : 0;
    // A saved 3 or -1 becomes 0, which keeps the lookup in the speed table within its bounds.
    return index >= 0 && index < SPEED_COUNT ? index : 0;
}
