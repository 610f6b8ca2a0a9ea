#pragma once

#include "Engine/Action/Scheduler.h"
#include "Library/QVLib/Event.h"

#include <memory>

namespace engine
{
class ActionManager;
class Node;
}
class cAnimator;
class cBattleScheduler;
class cBattleSystem;

using sSpeedChangedEvent = QVLib::sEvent<"::cSpeedChangedEvent", cBattleScheduler>;
using cSpeedChangedEventHandler = QVLib::cEventHandler<sSpeedChangedEvent>;

/// The battle's own clock, which runs at the chosen game speed and can be frozen while the application goes on.
class cBattleScheduler : public QVLib::cEventDispatcher
{
public:
    explicit cBattleScheduler(cBattleSystem* battle);
    ~cBattleScheduler() override;

    /// Runs the animator's frames and actions on the battle clock.
    void ScheduleAnimator(const std::shared_ptr<cAnimator>& animator) const;
    /// Runs the node's actions on the battle clock.
    void ScheduleNode(const std::shared_ptr<engine::Node>& node) const;

    void Pause();
    void Resume();

    void ChangeSpeed();
    float GetCurrentGameSpeed() const;
    /// 0, 1 or 2, whatever the save holds.
    int GetSpeedIndex() const { return _SpeedIndex; }
    /// The saved speed index, or 0 when it names no speed.
    static int GetSavedSpeedIndex();

    std::shared_ptr<engine::Scheduler> GetScheduler() const { return _Scheduler; }
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    std::shared_ptr<engine::Scheduler> _Scheduler;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<engine::ActionManager> _ActionManager;
    int _SpeedIndex;
    engine::Scheduler::Targets _PausedTargets;
};
