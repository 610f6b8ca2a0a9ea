#pragma once

#include "Classes/BattleSystem/BattleEvents.h"

#include <memory>

class cActiveSkill;
class cBattleSystem;
class cSkillUI;

/// Runs the skill step of a player's turn: it previews each skill against the target and reports the one confirmed.
class cSkillUIManager : private QVLib::cEventDispatcher
{
public:
    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    explicit cSkillUIManager(cBattleSystem* battle);

    void Activate();
    void SetIsShow(bool isShow, unsigned hostID, unsigned targetID);
    void OnSkill(unsigned skillID);
    void OnOK();

    /// Hiding the screen keeps it, because the turn handler reads it afterwards.
    unsigned GetSelectedSkillID() const { return _SelectedSkillID; }

private:
    bool ShowPrediction();
    void ShowDescription(const cActiveSkill& skill);
    void ShowUsability(const std::shared_ptr<const cActiveSkill>& skill);

    unsigned _SelectedSkillID = 0;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cSkillUI> _SkillUI;
    unsigned _TargetID = 0;
    unsigned _HostID = 0;
};
