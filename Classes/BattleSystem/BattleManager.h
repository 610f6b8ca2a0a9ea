#pragma once

#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/Event.h"

#include <functional>
#include <memory>
#include <set>

class cBattleCharacter;
class cBattleSystem;
class cBattleTurnHandler;

/// Drives a battle from its first turn to its end, and calls the level script's hooks on the way.
class cBattleManager
{
public:
    /// The level script's functions; an empty one is none.
    struct sScriptHandlers
    {
        engine::LuaFunction OnLoad;
        engine::LuaFunction OnBattleStart;
        engine::LuaFunction OnBattleEnd;
        engine::LuaFunction OnTurnStart;
        engine::LuaFunction OnTurnOver;
        engine::LuaFunction OnEnterArea;
    };

    explicit cBattleManager(cBattleSystem* battle);
    ~cBattleManager();

    void Activate();
    void BattleStart();
    /// Offers to continue the saved battle.
    void LoadBattle();
    void TurnStart();
    void TurnOver();
    void InternalTurnOver();
    void BattleEnd();
    /// Gives the unit its passive effects and immediate statuses, unless it has them already.
    void ActivateBattleCharacter(const std::shared_ptr<cBattleCharacter>& character);

    /// Runs the step now, or when the cutscene that holds the flow ends.
    void RunOrResume(std::function<void()> step);
    void PauseBattle();
    void ResumeBattle();

    void SetIsInfoShow(bool isShow);
    void CanPlayerControl(bool canControl);
    void CheckIsControllable() const;

    bool GetIsAutoPlay() const { return _IsAutoPlay; }
    void SetIsAutoPlay(bool isAutoPlay) { _IsAutoPlay = isAutoPlay; }
    /// True in a resumed battle too.
    bool GetIsStarted() const;
    /// The acting unit; 0 before the first turn.
    unsigned GetHostBattleCharacterID() const;
    std::shared_ptr<cBattleTurnHandler> GetBattleTurnHandler() const { return _TurnHandler; }
    sScriptHandlers& GetScriptHandlers() { return _ScriptHandlers; }

    bool PreviewSkillResult(unsigned skillID, unsigned targetID, int& power, float& hitRate, float& criticalRate,
                            bool& isHealing) const;

private:
    void StartFirstTurn();
    /// False for a unit that has them already.
    bool AddPassiveCasters(const std::shared_ptr<cBattleCharacter>& character);
    void RunClock();
    void HandTurnToFirstCharacter();
    void OfferRevive(const std::shared_ptr<cBattleCharacter>& mainCharacter);
    void StopWatchingMoney();
    void RemoveFallenCharacters();
    void NotifyEnterArea() const;
    void CheckConditions();

    // The dialogs' answers, which tell whether the dialog may close.
    bool ContinueSavedBattle();
    bool AbandonSavedBattle();
    bool BuyRevive(cBattleCharacter& mainCharacter);
    bool CloseReviveOffer();

    bool _IsAutoPlay = false;
    sScriptHandlers _ScriptHandlers;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cBattleTurnHandler> _TurnHandler;
    bool _IsPaused = false;
    std::function<void()> _HeldStep;
    bool _IsInfoShow = false;
    bool _CanPlayerControl = true;
    std::set<unsigned> _ActivatedCharacterIDs;
    QVLib::EventHandlerPtr _MoneyHandler;
};
