/*
 * Runs the battle as a chain of steps: start or resume, turn start, clock, the first unit's turn,
 * turn over, conditions, then the next turn or the end. What follows a script hook goes through
 * RunOrResume, so that a hook can pause the flow and ResumeBattle can pick it up at the held step.
 * New and resumed battles meet in TurnStart, which also saves. Once the battle is exiting,
 * RunOrResume drops its steps, which ends the chain.
 */
#include "Classes/BattleSystem/BattleManager.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleOpening/BattleOpeningManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/SkillUIManager/SkillUIManager.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/Data/Weapon.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Lua/LuaEngine.h"
#include "Engine/Scene/Director.h"

#include <utility>

namespace
{

constexpr int REVIVE_PRICE = 5;

void CallHook(const engine::LuaFunction& handler, std::initializer_list<engine::LuaArgument> arguments = {})
{
    engine::LuaEngine::instance().call(handler, arguments);
}

void LogLevelEvent(const char* name, unsigned levelID)
{
    GetAnalyzer()->LogEvent(name, {{"level_id", QVLib::ToString(levelID)}});
}

void LogBattleStart(unsigned levelID)
{
    LogLevelEvent(ANALYSIS_START_BATTLE, levelID);
    if (Statistics().GetStartBattleCount(levelID) < 1)
        LogLevelEvent(ANALYSIS_FIRST_START_BATTLE, levelID);
    GetAnalyzer()->BattleStart(levelID);

    Statistics().LogBattleStartEvent(levelID);
    Statistics().MarkStartBattle(levelID);
}

void LogBattleEnd(unsigned levelID, bool isWin)
{
    // Read before MarkEndBattle records this result, and kept because both the first-win event and
    // the combined result event depend on it.
    const bool isFirstResult = Statistics().GetEndBattleCount(levelID) < 1;
    if (isWin)
    {
        if (isFirstResult)
            LogLevelEvent(ANALYSIS_FIRST_WIN_BATTLE, levelID);
        LogLevelEvent(ANALYSIS_WIN_BATTLE, levelID);
        GetAnalyzer()->BattleWin(levelID);
    }
    else
    {
        LogLevelEvent(ANALYSIS_LOSE_BATTLE, levelID);
        GetAnalyzer()->BattleLose(levelID);
    }
    if (isFirstResult)
    {
        // Level ID and outcome become one string, so a first victory in level 12 is sent as
        // "12win".
        const QVLib::cBasicString result = QVLib::ToString(levelID) + (isWin ? "win" : "lose");
        GetAnalyzer()->LogEvent(ANALYSIS_BATTLE_FIRST_RESULT, {{"result", result}});
    }

    Statistics().LogBattleEndEvent(levelID);
    Statistics().MarkEndBattle(levelID);
}

QVLib::cBasicString GetReviveQuestion(const cGameInfo& gameInfo)
{
    return QVLib::cSingleton<cLanguageManager>::Instance()->GetReviveString(REVIVE_PRICE, gameInfo.GetMoney());
}

/// Each answer tells whether the dialog may close; once the battle has been left, the buttons only close it.
std::shared_ptr<cDialogBox> MakeQuestion(const cBattleHandle& battle, const QVLib::cBasicString& text,
                                         std::function<bool()> onOK, std::function<bool()> onCancel)
{
    const auto whileRunning = [&battle](std::function<bool()> answer) {
        // The answer holds its own copy of the handle, because callers pass a temporary that is
        // gone by the time a button is pressed.
        return [battle, answer = std::move(answer)] { return !battle.GetRunning() || answer(); };
    };
    return cDialogBox::Create(text, eDialogBoxButtonType::OK, whileRunning(std::move(onOK)),
                              eDialogBoxButtonType::Cancel, whileRunning(std::move(onCancel)));
}

}

cBattleManager::cBattleManager(cBattleSystem* battle)
    : _BattleSystem(battle), _TurnHandler(std::make_shared<cBattleTurnHandler>(battle))
{
}

cBattleManager::~cBattleManager()
{
    // The dispatcher is a shared instance, so the handler of an offer that was never answered
    // would otherwise outlive this manager.
    StopWatchingMoney();
}

void cBattleManager::Activate()
{
    _BattleSystem->GetBattleMapManager()->Activate();
    _BattleSystem->GetSkillUIManager()->Activate();
    _BattleSystem->GetBattleUIManager()->Activate();
    _BattleSystem->GetCTBManager()->Activate();
}

void cBattleManager::BattleStart()
{
    QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnBattleStarted();
    _BattleSystem->GetBattleSetupManager()->LogCompanionCount();
    _BattleSystem->GetBattleMapManager()->GetBattleMap()->RecalculateFacing();
    LogBattleStart(_BattleSystem->GetLevelID());

    _BattleSystem->GetBattleOpeningManager()->Activate(cBattleHandle(_BattleSystem).WhileRunning([this] {
        CallHook(_ScriptHandlers.OnBattleStart);
        RunOrResume([this] { StartFirstTurn(); });
    }));
}

void cBattleManager::StartFirstTurn()
{
    for (const auto& character : BattleCharacters().FindAllBattleCharacter())
        ActivateBattleCharacter(character);
    // Set before TurnStart, so that its SaveTurn runs with the level already marked as started.
    _BattleSystem->GetLevel()->SetIsStarted(true);
    TurnStart();
}

void cBattleManager::ActivateBattleCharacter(const std::shared_ptr<cBattleCharacter>& character)
{
    if (character && AddPassiveCasters(character))
        _BattleSystem->GetBattleStatusManager()->CastImmediateStatus(character, character);
}

bool cBattleManager::AddPassiveCasters(const std::shared_ptr<cBattleCharacter>& character)
{
    // The insert tells whether the ID was new and records it in the same step. IDs stay in the set
    // after a unit falls, so a unit that joins later needs an ID of its own to get its passives.
    if (!_ActivatedCharacterIDs.insert(character->GetBattleCharacterID()).second)
        return false;

    const auto addCaster = [&](const std::shared_ptr<const cPassiveSkill>& skill) {
        if (skill)
            _BattleSystem->GetBattleStatusManager()->AddStatusCaster(skill->GetSkillEffect(), character, true, false);
    };
    addCaster(character->GetPassiveSkill());
    if (const auto weapon = character->GetWeapon())
        addCaster(weapon->GetPassiveSkill());
    return true;
}

void cBattleManager::LoadBattle()
{
    PushCommand<cDialogBoxCommand>(MakeQuestion(
        cBattleHandle(_BattleSystem), GetText(SYSTEM_CONTINUE_BATTLE), [this] { return ContinueSavedBattle(); },
        [this] { return AbandonSavedBattle(); }));
}

bool cBattleManager::ContinueSavedBattle()
{
    // Casters are not saved. The immediate statuses are, so casting those again would double them.
    for (const auto& character : BattleCharacters().FindAllBattleCharacter())
        AddPassiveCasters(character);

    // OnLoad takes the place of OnBattleStart here, so the start hook is not run again on a
    // resume.
    CallHook(_ScriptHandlers.OnLoad);
    RunOrResume([this] { TurnStart(); });
    return true;
}

bool cBattleManager::AbandonSavedBattle()
{
    LogLevelEvent(ANALYSIS_BATTLE_NOT_CONTINUE, _BattleSystem->GetLevelID());
    GetAnalyzer()->BattleNotContinue(_BattleSystem->GetLevelID());
    _BattleSystem->Exit(false, false);
    return true;
}

void cBattleManager::TurnStart()
{
    // The battle's only save, made before the hook and the clock, so that a resume replays this turn from its start.
    // The last turn's hooks may have added or reordered units, which only a refresh writes to their rows.
    BattleCharacters().RefreshBattleCharacterList();
    _BattleSystem->SaveTurn();

    cAnimator::SetAutoFacingEnable(false);
    CallHook(_ScriptHandlers.OnTurnStart);
    RunOrResume([this] { RunClock(); });
}

void cBattleManager::RunClock()
{
    const auto statuses = _BattleSystem->GetBattleStatusManager();
    // Each pass moves the level's tick first, then the cast durations and last the statuses. The
    // callbacks capture locals of this call by reference, so UpdateTimeTick must be done with them
    // when it returns.
    const auto onPass = [&] {
        _BattleSystem->StepLevelTimeTick();
        statuses->UpdateStatusCastDuration();
        statuses->UpdateStatus();
    };
    if (!BattleCharacters().UpdateTimeTick(onPass, [&] { return statuses->IsAnyStatusCountingDown(); }))
        return _BattleSystem->Exit(false, false);

    const auto orderBar = _BattleSystem->GetCTBManager();
    // Registered before the bar is asked to update, so the event is caught even if it is raised at
    // once. Once limits the handler to a single event, since a further update during the turn must
    // not hand the turn over again.
    orderBar->RegisterEventHandler<cCTBUpdatedEventHandler>(
        Once(cBattleHandle(_BattleSystem).WhileRunning([this] { HandTurnToFirstCharacter(); })));
    orderBar->UpdateBattleCharacterList();
    _BattleSystem->GetBattleMapManager()->UpdateBattleCharacterOrder();
}

void cBattleManager::HandTurnToFirstCharacter()
{
    // The box of the last turn's target would pass for this one's.
    _BattleSystem->GetBattleUIManager()->SetIsShowCharacterInfo(false, 0);
    if (const auto first = BattleCharacters().GetFirstBattleCharacter())
        _TurnHandler->TurnStart(first);
    else
        _BattleSystem->Exit(false, false);
}

// The main character's HP is checked before InternalTurnOver, which removes fallen units. At 0 HP
// the turn waits for the answer to the revive offer; without game info or a main character in the
// battle it goes straight on.
void cBattleManager::TurnOver()
{
    const auto gameInfo = FindGameInfo();
    const auto mainCharacter =
        gameInfo ? BattleCharacters().FindBattleCharacter(gameInfo->GetMainBattleCharacterID()) : nullptr;
    if (mainCharacter && mainCharacter->GetHP() <= 0)
        OfferRevive(mainCharacter);
    else
        InternalTurnOver();
}

// Expects game info to exist, which TurnOver has checked. On OK, the turn ends only after a
// successful purchase; otherwise the false result keeps the dialog open for another try.
void cBattleManager::OfferRevive(const std::shared_ptr<cBattleCharacter>& mainCharacter)
{
    const auto dialog = MakeQuestion(
        cBattleHandle(_BattleSystem), GetReviveQuestion(*FindGameInfo()),
        [this, mainCharacter] { return BuyRevive(*mainCharacter) && CloseReviveOffer(); },
        [this] { return CloseReviveOffer(); });

    // The question is built from the player's money, so it is written anew when that changes while
    // the dialog is open. The handler shares ownership of the dialog.
    _MoneyHandler = QVLib::cEventDispatcherCenter::Instance()->RegisterEventHandler<cMoneyModifiedEventHandler>(
        [dialog](const cGameInfo& gameInfo) {
            dialog->SetLabelString(GetReviveQuestion(gameInfo));
            return true;
        });
    PushCommand<cDialogBoxCommand>(dialog);
}

bool cBattleManager::BuyRevive(cBattleCharacter& mainCharacter)
{
    if (!FindGameInfo()->ModifyMoney(-REVIVE_PRICE))
    {
        OpenPurchaseScreen();
        return false;
    }

    // Healed first, so that the HP bar and the info box below show the new value and the unit no
    // longer counts as fallen in the InternalTurnOver that follows.
    mainCharacter.HealHPPercent(1.0f);
    if (const auto figure = FindFigure(*_BattleSystem, mainCharacter.GetBattleCharacterID()))
    {
        figure->PlayAppear(false, mainCharacter.GetParty());
        figure->PlayIdle(true);
        figure->UpdateHPBar();
    }
    _BattleSystem->GetBattleUIManager()->RefreshBattleCharacterInfo();
    return true;
}

bool cBattleManager::CloseReviveOffer()
{
    StopWatchingMoney();
    InternalTurnOver();
    return true;
}

void cBattleManager::StopWatchingMoney()
{
    // The exchange empties the member, so a later call, such as the destructor's, does not
    // unregister the same handler again.
    QVLib::cEventDispatcherCenter::Instance()->UnregisterEventHandler(std::exchange(_MoneyHandler, nullptr));
}

void cBattleManager::InternalTurnOver()
{
    // By ID, since a hook may have put another unit at the head of the order during the turn.
    BattleCharacters().RequeueBattleCharacter(GetHostBattleCharacterID());
    // Comes after the requeue, so that a unit that fell in its own turn is still in the order when
    // it is requeued.
    RemoveFallenCharacters();
    BattleCharacters().CleanUpStatus();
    NotifyEnterArea();

    // There are two waits, since either hook may pause: OnTurnOver waits for a cutscene begun by
    // OnEnterArea, and the conditions wait for one begun by OnTurnOver.
    RunOrResume([this] {
        CallHook(_ScriptHandlers.OnTurnOver);
        RunOrResume([this] { CheckConditions(); });
    });
}

void cBattleManager::RemoveFallenCharacters()
{
    BattleCharacters().RemoveZombie([this](const std::shared_ptr<cBattleCharacter>& fallen) {
        _BattleSystem->GetBattleMapManager()->RemoveCharacter(fallen->GetBattleCharacterID());
        _BattleSystem->GetCTBManager()->RemoveBattleCharacter(fallen->GetBattleCharacterID(), true);
        _BattleSystem->GetBattleStatusManager()->RemoveStatusTarget(fallen);
        Statistics().MarkDie(fallen->GetClassData()->GetClassID(), fallen->GetParty(), fallen->IsAI());
    });
}

void cBattleManager::NotifyEnterArea() const
{
    const unsigned hostID = GetHostBattleCharacterID();
    const std::string areaName = _BattleSystem->GetBattleMapManager()->GetStandingName(hostID);
    // No earlier area is kept for comparison, so a unit that stays in a named area triggers the
    // hook again at the end of each of its turns.
    if (!areaName.empty())
        CallHook(_ScriptHandlers.OnEnterArea, {areaName, static_cast<int>(hostID)});
}

void cBattleManager::CheckConditions()
{
    if (_BattleSystem->GetBattleCheckerManager()->Check())
        BattleEnd();
    else
        TurnStart();
}

void cBattleManager::BattleEnd()
{
    const auto decidingChecker = _BattleSystem->GetBattleCheckerManager()->GetFiredChecker();
    if (!decidingChecker)
        return;

    const bool isWin = decidingChecker->IsWin();
    if (isWin)
        Sounds().PlayBattleWinBGM();
    else
        Sounds().PlayBattleLoseBGM();
    LogBattleEnd(_BattleSystem->GetLevelID(), isWin);

    CallHook(_ScriptHandlers.OnBattleEnd, {isWin});
    // The rewards are saved with the end of the battle, or a kill would replay the last turn and pay them twice.
    RunOrResume([this, isWin] {
        if (isWin)
            _BattleSystem->GetBattleRewardManager()->Check();
        _BattleSystem->GetBattleReportUIManager()->Activate();
        if (isWin)
            _BattleSystem->KeepWin();
    });
}

void cBattleManager::RunOrResume(std::function<void()> step)
{
    // An empty step is allowed, because ResumeBattle passes one when nothing was held.
    if (!step || _BattleSystem->GetIsExiting())
        return;
    // There is room for one held step, and a second one given during the same pause replaces it,
    // so the methods here call RunOrResume last. For example, a pause in OnTurnStart holds
    // RunClock until ResumeBattle.
    if (_IsPaused)
        _HeldStep = std::move(step);
    else
        step();
}

void cBattleManager::PauseBattle()
{
    _IsPaused = true;
}

void cBattleManager::ResumeBattle()
{
    // Cleared first, or RunOrResume would hold the step again.
    _IsPaused = false;
    // The slot is emptied before the step runs, since the step may call a hook that pauses anew
    // and fills it with the next one.
    RunOrResume(std::exchange(_HeldStep, nullptr));
}

void cBattleManager::SetIsInfoShow(bool isShow)
{
    _IsInfoShow = isShow;
    CheckIsControllable();
}

void cBattleManager::CanPlayerControl(bool canControl)
{
    _CanPlayerControl = canControl;
    CheckIsControllable();
}

void cBattleManager::CheckIsControllable() const
{
    // The two flags are kept apart so that closing the info restores the state beneath it: with
    // control off, an open info turns touches on, and closing it turns them off again.
    engine::director().touchDispatcher().setEnabled(_IsInfoShow || _CanPlayerControl);
}

bool cBattleManager::GetIsStarted() const
{
    return _BattleSystem->GetLevel()->GetIsStarted();
}

unsigned cBattleManager::GetHostBattleCharacterID() const
{
    return _TurnHandler->GetHostID();
}

// Fills the outputs and returns true whatever the IDs are. The critical rate is asked for by
// target alone, without the skill.
bool cBattleManager::PreviewSkillResult(unsigned skillID, unsigned targetID, int& power, float& hitRate,
                                        float& criticalRate, bool& isHealing) const
{
    power = _TurnHandler->PreviewPower(skillID, targetID, isHealing);
    hitRate = _TurnHandler->PreviewHitRate(skillID, targetID);
    criticalRate = _TurnHandler->PreviewCriticalRate(targetID);
    return true;
}
