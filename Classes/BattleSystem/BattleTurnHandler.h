/*
 * Holds the state of one turn in a single object: the host, the optional agent, the stack of input
 * states and the listeners that are waiting. The flow methods and the settlement share these
 * fields, so a change to one side can affect the other. Callers begin with TurnStart, and the
 * remaining steps follow from events and animation callbacks. The battle system is held by raw
 * pointer and must outlive the handler, whose destructor still uses it.
 */
#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"

#include <functional>
#include <memory>

class cActiveSkill;
class cBattleAgent;
class cBattleAnimationHandler;
class cBattleCharacter;
class cBattleSystem;

/// Plays one unit's turn: its start, the player's or the agent's choices, and the settlement of its action.
class cBattleTurnHandler
{
public:
    // The values index the step table in FindStateSteps, so their order must match its rows,
    // starting from 0.
    enum class eBattleTurnState
    {
        Move,
        Target,
        Skill,
        Action
    };

    explicit cBattleTurnHandler(cBattleSystem* battle);
    ~cBattleTurnHandler();

    void TurnStart(const std::shared_ptr<cBattleCharacter>& host);
    void SettleHostStatus();
    void SettleTerrain();
    void ActionStart();
    void DoAIAction();
    void TurnOver();

    // Still gives the last host after its turn is over, because TurnOver does not clear it.
    std::shared_ptr<cBattleCharacter> GetHostBattleCharacter() const { return _Host; }
    /// 0 before the first turn.
    unsigned GetHostID() const;
    bool IsAwaitingPlayerInput() const;

    // PushState and RollbackCurrentState keep the stack in step with the listeners. EnterState and
    // ExitState run a state's step alone and leave the stack as it is.
    void PushState(eBattleTurnState state);
    void EnterState(eBattleTurnState state);
    void ExitState(eBattleTurnState state);
    void RollbackCurrentState();

    // The settlement and its predictions, in BattleSettlement.cpp.
    using SkillPtr = std::shared_ptr<const cActiveSkill>;
    /// False, with nothing changed, for a skill that is missing, does nothing or cannot be paid for.
    bool SettleAction(const SkillPtr& skill);
    void ActivateSkillEffect(const SkillPtr& skill);
    void SettleAttack(const SkillPtr& skill);
    void SettleHealing(const SkillPtr& skill);
    int PreviewPower(unsigned skillID, unsigned targetID, bool& isHealing) const;
    float PreviewHitRate(unsigned skillID, unsigned targetID) const;
    float PreviewCriticalRate(unsigned targetID) const;

private:
    using CharacterPtr = std::shared_ptr<cBattleCharacter>;

    /// The HP that one target lost in this action.
    struct sDamage
    {
        unsigned TargetID;
        int LostHP;
    };

    void StartAutomaticAction();
    void OnHostFocused();
    void FollowAgentPlan();
    void EndTurnByPlayer();
    bool IsHostInBattle() const;

    void EnterMoveState();
    void EnterTargetState();
    void EnterSkillState();
    void EnterActionState();
    void ExitMoveState();
    void ExitTargetState();
    void ExitSkillState();
    void ExitActionState();

    void RollbackFromMoveState();
    void RollbackFromTargetState();
    void RollbackFromSkillState();
    void RollbackFromActionState();
    void RollbackToMoveState();
    void RollbackToTargetState();
    void RollbackToSkillState();
    void RollbackToActionState();

    void RegisterBattleUIOnBackEvent();
    void RegisterBattleUIOnTurnOverEvent();
    void RegisterBattleCharacterMovedEvent();
    void RegisterBattleTargetSelectedEvent();
    void RegisterSkillSelectedEvent();
    void UnregisterBattleUIOnBackEvent();
    void UnregisterBattleUIOnTurnOverEvent();
    void UnregisterBattleCharacterMovedEvent();
    void UnregisterBattleTargetSelectedEvent();
    void UnregisterSkillSelectedEvent();

    struct sStateSteps;
    static const sStateSteps* FindStateSteps(eBattleTurnState state);
    // The body is in the source file, so the template can be used only there.
    template <class Handler, class Dispatcher>
    void ListenOnce(const std::shared_ptr<Dispatcher>& dispatcher, QVLib::EventHandlerPtr& slot,
                    std::function<void()> step);
    // Wraps a member step as a callback for animations, timers and events.
    std::function<void()> WhileRunning(void (cBattleTurnHandler::*step)());

    void FaceMainTarget();
    void AttackTarget(const SkillPtr& skill, const CharacterPtr& target, int physicalPower, int magicalPower);
    void SettleDamage(const SkillPtr& skill, const CharacterPtr& target, int physicalPower, int magicalPower);
    bool HandleHit(const SkillPtr& skill, unsigned targetID);
    float ComputeHitRate(const SkillPtr& skill, unsigned targetID) const;
    float ComputeCriticalRate(unsigned targetID) const;
    bool HandleReflect(const CharacterPtr& target, int physicalPower, int magicalPower, int lostHP);
    void HandleReflectDamage();
    void HandleAbsorbHPAttack();
    void HandleAbsorbCorpseAttack();
    void HandleFallen();
    void HandleHP(const CharacterPtr& character);
    void HandleStatus(const SkillPtr& skill);
    bool HandleIgnoreStatus();
    bool HandleLockOn();
    QVLib::cVector<CharacterPtr> FindDamagedCharacters() const;
    void CastOnSelf(const char* handlerName, const CharacterPtr& character) const;
    cBattleAnimationHandler& Animation() const;

    cBattleSystem* _BattleSystem;
    CharacterPtr _Host;
    // Null in a player's turn. The Move and Action states test it to choose between waiting for
    // input and following the plan.
    std::shared_ptr<cBattleAgent> _Agent;
    /// Newest first.
    QVLib::cList<eBattleTurnState> _StateStack;
    // Taken from the map on entering Skill and set to 0 on leaving it.
    unsigned _MainTargetID = 0;
    // Set on entering Action, from the agent's plan or from the skill UI, and set to 0 by
    // ExitActionState.
    unsigned _SkillID = 0;
    /// In the order of the hits, since that order decides later draws.
    QVLib::cVector<sDamage> _DamageTable;
    int _ReflectedTotal = 0;
    // One slot for each event that a player's state can wait for. A filled slot is a pending
    // listener and null means none. _TurnOverHandler also answers IsAwaitingPlayerInput, so it
    // must not stay filled outside the states that wait for the player.
    QVLib::EventHandlerPtr _BackHandler;
    QVLib::EventHandlerPtr _TurnOverHandler;
    QVLib::EventHandlerPtr _MovedHandler;
    QVLib::EventHandlerPtr _TargetSelectedHandler;
    QVLib::EventHandlerPtr _SkillSelectedHandler;
};
