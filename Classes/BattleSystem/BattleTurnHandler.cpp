/*
 * Drives one unit's turn as a stack of input states. TurnStart focuses the host, its status and
 * terrain effects are settled and animated, and ActionStart then splits the path: a player's turn
 * pushes Move and waits for events, while an automatic turn follows the plan of an agent. Events
 * from the map, the HUD and the skill UI push the next state or roll one back, and the player's
 * states take up their listeners on entry and drop them on exit. Both paths end in TurnOver, which
 * hands control to the battle manager. Nearly all steps run from callbacks and read _Host, so it
 * must be set first.
 */
#include "Classes/BattleSystem/BattleTurnHandler.h"

#include "Classes/BattleSystem/BattleAnimation/AttackAnimationHandler.h"
#include "Classes/BattleSystem/BattleAnimation/StatusAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleAgent.h"
#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUIManager.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/Timer/Timer.h"

#include <array>
#include <utility>

using enum eAnimationParam;

namespace
{

/// Long enough for the player to see where the computer's unit could go.
constexpr float AI_THINKING_SECONDS = 0.3f;

// An empty slot means that nobody listens, so a second call does nothing and does not even touch
// the dispatcher. That lets the exit steps unregister without asking what was registered, as after
// an agent's move, which fills no slot. The slot is emptied before the dispatcher is called.
template <class Dispatcher>
void StopListening(const std::shared_ptr<Dispatcher>& dispatcher, QVLib::EventHandlerPtr& slot)
{
    if (slot)
        dispatcher->UnregisterEventHandler(std::exchange(slot, nullptr));
}

}

/// What one input state does at each of its four moments.
struct cBattleTurnHandler::sStateSteps
{
    using Step = void (cBattleTurnHandler::*)();

    // The rows of the table in FindStateSteps are filled by position, so these four fields must
    // keep their order. PushState uses Enter and Exit.
    Step Enter;
    Step Exit;
    // A step back runs RollbackFrom on the state that is left and then RollbackTo on the one
    // beneath it.
    Step RollbackFrom;
    Step RollbackTo;
};

cBattleTurnHandler::cBattleTurnHandler(cBattleSystem* battle) : _BattleSystem(battle) {}

// The registered steps hold a raw pointer to this handler, so none may stay behind in a
// dispatcher. The battle system must still be alive here, because the dispatchers are fetched
// through it.
cBattleTurnHandler::~cBattleTurnHandler()
{
    UnregisterBattleUIOnBackEvent();
    UnregisterBattleUIOnTurnOverEvent();
    UnregisterBattleCharacterMovedEvent();
    UnregisterBattleTargetSelectedEvent();
    UnregisterSkillSelectedEvent();
}

void cBattleTurnHandler::TurnStart(const std::shared_ptr<cBattleCharacter>& host)
{
    if (!host)
        return;
    // Stored before the focus call, because GetHostID and OnHostFocused read it.
    _Host = host;

    const auto map = _BattleSystem->GetBattleMapManager();
    // Registered before the focus is requested, so that the event is not missed even if it is
    // raised during that call.
    map->RegisterEventHandler<cBattleScreenFocusedEventHandler>(Once(WhileRunning(&cBattleTurnHandler::OnHostFocused)));
    map->FocusBattleCharacter(GetHostID());
}

// Both settlements write their parameters into the status animation before Play starts it. The
// unit can act only when that animation calls ActionStart.
void cBattleTurnHandler::OnHostFocused()
{
    _BattleSystem->GetBattleMapManager()->SetIsShowSelectCursor(true, GetHostID());
    SettleHostStatus();
    SettleTerrain();
    _BattleSystem->GetStatusAnimationHandler()->Play(WhileRunning(&cBattleTurnHandler::ActionStart));
}

void cBattleTurnHandler::SettleHostStatus()
{
    _BattleSystem->GetStatusAnimationHandler()->SetStateParamI(ANIM_STATUS_STATUS, First, GetHostID());
    _BattleSystem->GetBattleStatusManager()->SettleStatus(GetHostID());
}

// Turns the modifier of the host's grid into a signed HP change: positive for healing, negative
// for damage. With a modifier of -10, DamageHPPercent gets 10, and if it returns 30, hpChange
// becomes -30.
void cBattleTurnHandler::SettleTerrain()
{
    const sBattleGridFeature terrain = _BattleSystem->GetBattleMapManager()->GetBattleGridFeature(_Host->GetPosition());
    int hpChange = 0;
    if (terrain.HPModifier > 0)
        hpChange = _Host->HealHPPercent(terrain.HPModifier);
    else if (terrain.HPModifier < 0)
        hpChange = -_Host->DamageHPPercent(-terrain.HPModifier, false);
    // Covers both a neutral grid and a call that changed nothing. The terrain parameters then stay
    // unset, so no effect is announced for this grid.
    if (hpChange == 0)
        return;

    const auto animation = _BattleSystem->GetStatusAnimationHandler();
    animation->SetStateParamI(ANIM_STATUS_TERRAIN, First, GetHostID());
    animation->SetStateParamI(ANIM_STATUS_TERRAIN, Second, hpChange);
    animation->SetStateParamS(ANIM_STATUS_TERRAIN, First, terrain.EffectPath);
}

void cBattleTurnHandler::ActionStart()
{
    // A leftover agent would send EnterMoveState and EnterActionState down the automatic branch in
    // a player's turn.
    _Agent.reset();
    if (_BattleSystem->GetBattleManager()->GetIsAutoPlay() || _Host->IsAI())
        return StartAutomaticAction();

    // States left from an earlier turn must not be exited by PushState or be reachable by a step
    // back, so the player's turn begins with Move as the bottom entry.
    _StateStack.clear();
    PushState(eBattleTurnState::Move);
}

void cBattleTurnHandler::StartAutomaticAction()
{
    // Under auto play the host may be a player's unit, whose AI is still off when the agent is
    // made for it.
    if (!_Host->IsAI())
        _Host->TurnOnAI();
    _Agent = std::make_shared<cBattleAgent>(_BattleSystem, _Host);
    _Agent->Think();

    // The agent has decided already. The range is shown with false where a player's move passes
    // true, and the plan is carried out after the pause.
    _BattleSystem->GetBattleMapManager()->GoBattleMapMoveState(GetHostID(), false);
    cTimer::Once(WhileRunning(&cBattleTurnHandler::FollowAgentPlan), AI_THINKING_SECONDS,
                 _BattleSystem->GetBattleScheduler()->GetScheduler());
}

void cBattleTurnHandler::FollowAgentPlan()
{
    // The host may have vanished during the pause. It then skips the move, and if a skill was
    // planned, EnterActionState checks for the host again and ends the turn.
    if (_Agent->GetMovePath() && IsHostInBattle())
        PushState(eBattleTurnState::Move);
    else
        DoAIAction();
}

// Runs directly when there is no move to make, otherwise from the event that reports the end of
// the agent's move. A skill ID of 0 means that the agent plans no skill, so the turn ends here.
void cBattleTurnHandler::DoAIAction()
{
    if (_Agent && _Agent->GetSkillID() != 0)
        PushState(eBattleTurnState::Action);
    else
        TurnOver();
}

void cBattleTurnHandler::EndTurnByPlayer()
{
    // The turn-over event comes from a listener that a state on the stack registered, so there is
    // a front to exit. Its exit drops the remaining listeners and resets the UI before the turn is
    // closed.
    ExitState(_StateStack.front());
    TurnOver();
}

// The battle manager is told last, when the host, the character caches and the map have already
// left this turn behind.
void cBattleTurnHandler::TurnOver()
{
    _Host->TurnOver();
    BattleCharacters().ClearAllCache();
    _BattleSystem->GetBattleMapManager()->GoBattleMapNormalState();
    _BattleSystem->GetBattleManager()->TurnOver();
}

// ListenOnce empties the slot as soon as the button fires, and the states' exits empty it too. An
// agent's move never fills it, so the answer is false throughout an automatic turn.
bool cBattleTurnHandler::IsAwaitingPlayerInput() const
{
    // The end-turn button works in exactly the states that wait for the player.
    return _TurnOverHandler != nullptr;
}

unsigned cBattleTurnHandler::GetHostID() const
{
    return _Host ? _Host->GetBattleCharacterID() : 0;
}

bool cBattleTurnHandler::IsHostInBattle() const
{
    // The level script may remove a unit in the middle of its own turn.
    return BattleCharacters().FindBattleCharacter(GetHostID()) != nullptr;
}

const cBattleTurnHandler::sStateSteps* cBattleTurnHandler::FindStateSteps(eBattleTurnState state)
{
    using Self = cBattleTurnHandler;
    // The enum value is the index, so the rows must follow the order of eBattleTurnState: Skill
    // has the value 2 and finds the third row. A new state needs its row at the matching place and
    // a larger array.
    static constexpr std::array<sStateSteps, 4> STATES{{
        {&Self::EnterMoveState, &Self::ExitMoveState, &Self::RollbackFromMoveState, &Self::RollbackToMoveState},
        {&Self::EnterTargetState, &Self::ExitTargetState, &Self::RollbackFromTargetState, &Self::RollbackToTargetState},
        {&Self::EnterSkillState, &Self::ExitSkillState, &Self::RollbackFromSkillState, &Self::RollbackToSkillState},
        {&Self::EnterActionState, &Self::ExitActionState, &Self::RollbackFromActionState, &Self::RollbackToActionState},
    }};
    const auto index = static_cast<std::size_t>(state);
    // A value beyond the table gives null, and the callers then skip the step.
    return index < STATES.size() ? &STATES[index] : nullptr;
}

// The old state is exited but stays on the stack, which is what makes a step back possible. After
// a move and a chosen target the stack reads Skill, Target, Move from the front.
void cBattleTurnHandler::PushState(eBattleTurnState state)
{
    if (!_StateStack.empty())
        ExitState(_StateStack.front());
    _StateStack.push_front(state);
    EnterState(state);
}

void cBattleTurnHandler::EnterState(eBattleTurnState state)
{
    if (const sStateSteps* steps = FindStateSteps(state))
        (this->*steps->Enter)();
}

void cBattleTurnHandler::ExitState(eBattleTurnState state)
{
    if (const sStateSteps* steps = FindStateSteps(state))
        (this->*steps->Exit)();
}

void cBattleTurnHandler::RollbackCurrentState()
{
    // With a single state there is nothing beneath to return to, so Move at the bottom cannot be
    // undone.
    if (_StateStack.size() < 2)
        return;

    if (const sStateSteps* steps = FindStateSteps(_StateStack.front()))
        (this->*steps->RollbackFrom)();
    // Popped between the two steps, so RollbackTo already finds its own state at the front. From
    // Skill, Target, Move, one step back leaves Target, Move.
    _StateStack.pop_front();
    if (const sStateSteps* steps = FindStateSteps(_StateStack.front()))
        (this->*steps->RollbackTo)();
}

void cBattleTurnHandler::EnterMoveState()
{
    const auto map = _BattleSystem->GetBattleMapManager();
    if (_Agent)
    {
        // This listener uses no slot, so ExitMoveState does not remove it; Once limits it to a
        // single event. It is registered before the move starts, so an early arrival is caught as
        // well.
        map->RegisterEventHandler<cBattleCharacterMovedEventHandler>(
            Once(WhileRunning(&cBattleTurnHandler::DoAIAction)));
        map->MoveBattleCharacter(GetHostID(), _Agent->GetMovePath());
        return;
    }
    // The player may move first or pick a target from where the unit stands. Without a move the
    // stack goes from Move straight to Skill, and Back then returns to Move. Back itself is not
    // listened for here.
    RegisterBattleUIOnTurnOverEvent();
    RegisterBattleCharacterMovedEvent();
    RegisterBattleTargetSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsControllable(true);
    map->GoBattleMapMoveState(GetHostID(), true);
}

void cBattleTurnHandler::ExitMoveState()
{
    UnregisterBattleUIOnTurnOverEvent();
    UnregisterBattleCharacterMovedEvent();
    UnregisterBattleTargetSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsControllable(false);
}

// Entered after the unit has moved. The moved event is not listened for, so another move needs a
// step back to Move first.
void cBattleTurnHandler::EnterTargetState()
{
    RegisterBattleUIOnBackEvent();
    RegisterBattleUIOnTurnOverEvent();
    RegisterBattleTargetSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsControllable(true);
    _BattleSystem->GetBattleMapManager()->GoBattleMapTargetState(GetHostID());
}

void cBattleTurnHandler::ExitTargetState()
{
    UnregisterBattleUIOnBackEvent();
    UnregisterBattleUIOnTurnOverEvent();
    UnregisterBattleTargetSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsControllable(false);
}

void cBattleTurnHandler::EnterSkillState()
{
    // Read once on entry, so the skill UI and _MainTargetID agree on the same target.
    // ExitSkillState sets it back to 0.
    _MainTargetID = _BattleSystem->GetBattleMapManager()->GetSelectedTarget();
    RegisterBattleUIOnBackEvent();
    RegisterBattleUIOnTurnOverEvent();
    RegisterSkillSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsFunctional(false);
    _BattleSystem->GetSkillUIManager()->SetIsShow(true, GetHostID(), _MainTargetID);
}

void cBattleTurnHandler::ExitSkillState()
{
    UnregisterBattleUIOnBackEvent();
    UnregisterBattleUIOnTurnOverEvent();
    UnregisterSkillSelectedEvent();
    _BattleSystem->GetBattleUIManager()->SetIsFunctional(true);
    _BattleSystem->GetSkillUIManager()->SetIsShow(false, 0, 0);
    _MainTargetID = 0;
}

void cBattleTurnHandler::EnterActionState()
{
    _BattleSystem->GetBattleMapManager()->GoBattleMapNormalState();
    FaceMainTarget();

    // In a player's turn ExitSkillState has already closed the skill UI, so its selected ID must
    // survive the closing.
    _SkillID = _Agent ? _Agent->GetSkillID() : _BattleSystem->GetSkillUIManager()->GetSelectedSkillID();
    const auto skill = Skills().FindActiveSkill(_SkillID);
    // The order matters: a host that was removed is not settled at all. If SettleAction refuses
    // the skill there is no attack to animate, and the turn ends at once instead of after the
    // animation.
    if (IsHostInBattle() && SettleAction(skill))
        _BattleSystem->GetAttackAnimationHandler()->Play(WhileRunning(&cBattleTurnHandler::TurnOver));
    else
        TurnOver();
}

void cBattleTurnHandler::FaceMainTarget()
{
    cAnimator::SetAutoFacingEnable(true);
    cAnimator::SetHostFacing(_Host->GetPosition().x);

    // The target comes from the character cache, since _MainTargetID was already cleared on
    // leaving Skill. If target or figure is missing, the figure keeps its facing.
    const auto target = BattleCharacters().FindBattleCharacter(BattleCharacters().GetCachedMainTarget());
    const auto figure = FindFigure(*_BattleSystem, GetHostID());
    if (target && figure)
        figure->SetFacing(target->GetPosition().x);
}

void cBattleTurnHandler::ExitActionState()
{
    _SkillID = 0;
}

void cBattleTurnHandler::RollbackFromMoveState()
{
    ExitMoveState();
}

void cBattleTurnHandler::RollbackFromTargetState()
{
    ExitTargetState();
}

void cBattleTurnHandler::RollbackFromSkillState()
{
    ExitSkillState();
    _BattleSystem->GetSkillUIManager()->SetIsShow(false, 0, 0);
}

void cBattleTurnHandler::RollbackFromActionState()
{
    ExitActionState();
}

// The unit is put back before EnterMoveState runs, so the move range is asked for from the old
// position.
void cBattleTurnHandler::RollbackToMoveState()
{
    const auto map = _BattleSystem->GetBattleMapManager();
    map->RollbackPosition(GetHostID());
    map->FocusBattleCharacter(GetHostID());
    EnterMoveState();
}

void cBattleTurnHandler::RollbackToTargetState()
{
    EnterTargetState();
}

void cBattleTurnHandler::RollbackToSkillState()
{
    EnterSkillState();
}

void cBattleTurnHandler::RollbackToActionState()
{
    EnterActionState();
}

// The result holds a raw this and does not keep the handler alive.
std::function<void()> cBattleTurnHandler::WhileRunning(void (cBattleTurnHandler::*step)())
{
    return cBattleHandle(_BattleSystem).WhileRunning([this, step] { (this->*step)(); });
}

// Fills the slot with a listener for one event, replacing the one it held. The lambda refers to
// the slot itself, so the slot must be a member that lives as long as the listener.
template <class Handler, class Dispatcher>
void cBattleTurnHandler::ListenOnce(const std::shared_ptr<Dispatcher>& dispatcher, QVLib::EventHandlerPtr& slot,
                                    std::function<void()> step)
{
    StopListening(dispatcher, slot);
    const auto onEvent = [&slot, step = std::move(step)] {
        // Emptied before the step runs, for two reasons. The step may exit the state, which must
        // not unregister the handler that is just firing, and it may fill the same slot again:
        // choosing a target, then stepping back, registers anew, and a later reset would lose that
        // listener.
        slot.reset();
        step();
    };
    slot = dispatcher->template RegisterEventHandler<Handler>(Once(cBattleHandle(_BattleSystem).WhileRunning(onEvent)));
}

void cBattleTurnHandler::RegisterBattleUIOnBackEvent()
{
    ListenOnce<cBattleUIOnBackEventHandler>(_BattleSystem->GetBattleUIManager(), _BackHandler,
                                            [this] { RollbackCurrentState(); });
}

void cBattleTurnHandler::RegisterBattleUIOnTurnOverEvent()
{
    ListenOnce<cBattleUIOnTurnOverEventHandler>(_BattleSystem->GetBattleUIManager(), _TurnOverHandler,
                                                [this] { EndTurnByPlayer(); });
}

// A finished move leads to Target, while the target event leads to Skill and the skill event to
// Action.
void cBattleTurnHandler::RegisterBattleCharacterMovedEvent()
{
    ListenOnce<cBattleCharacterMovedEventHandler>(_BattleSystem->GetBattleMapManager(), _MovedHandler,
                                                  [this] { PushState(eBattleTurnState::Target); });
}

void cBattleTurnHandler::RegisterBattleTargetSelectedEvent()
{
    ListenOnce<cBattleTargetSelectedEventHandler>(_BattleSystem->GetBattleMapManager(), _TargetSelectedHandler,
                                                  [this] { PushState(eBattleTurnState::Skill); });
}

void cBattleTurnHandler::RegisterSkillSelectedEvent()
{
    ListenOnce<cBattleSkillSelectedEventHandler>(_BattleSystem->GetSkillUIManager(), _SkillSelectedHandler,
                                                 [this] { PushState(eBattleTurnState::Action); });
}

void cBattleTurnHandler::UnregisterBattleUIOnBackEvent()
{
    StopListening(_BattleSystem->GetBattleUIManager(), _BackHandler);
}

void cBattleTurnHandler::UnregisterBattleUIOnTurnOverEvent()
{
    StopListening(_BattleSystem->GetBattleUIManager(), _TurnOverHandler);
}

void cBattleTurnHandler::UnregisterBattleCharacterMovedEvent()
{
    StopListening(_BattleSystem->GetBattleMapManager(), _MovedHandler);
}

void cBattleTurnHandler::UnregisterBattleTargetSelectedEvent()
{
    StopListening(_BattleSystem->GetBattleMapManager(), _TargetSelectedHandler);
}

void cBattleTurnHandler::UnregisterSkillSelectedEvent()
{
    StopListening(_BattleSystem->GetSkillUIManager(), _SkillSelectedHandler);
}
