/*
 * Stands between the HUD and the rest of the battle. Calls from the battle switch parts of the HUD
 * on and off, while clicks come back as events for listeners such as the turn handler, as
 * commands, or as direct calls to the battle's managers. It also remembers whose info is
 * displayed, so the box can be refreshed without naming the unit again.
 */
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleCommand.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUI.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/GameSystem/Platform/Analyzer.h"

// Create already calls GetBattleSystem on this unfinished object, so _BattleSystem must be
// declared, and thereby initialised, before _BattleUI.
cBattleUIManager::cBattleUIManager(cBattleSystem* battle)
    : _BattleSystem(battle), _BattleUI(RequireScreen(cBattleUI::Create(this)))
{
}

cBattleUIManager::~cBattleUIManager()
{
    // The buttons reach this manager through a raw pointer, so those still inside the HUD are
    // detached before it is gone.
    _BattleUI->removeAllChildren();
}

void cBattleUIManager::Activate()
{
    _BattleSystem->GetBattleLayer()->AddChild(_BattleUI);
    SetIsShowCharacterInfo(false, 0);
    // The AI buttons can be used only on a level that counts as cleared.
    _BattleUI->SetIsEnableAI(_BattleSystem->GetLevel()->IsClear());
    // The first turn may well be the enemy's.
    SetIsControllable(false);
}

void cBattleUIManager::Show()
{
    _BattleUI->setVisible(true);
}

void cBattleUIManager::Hide()
{
    _BattleUI->setVisible(false);
}

void cBattleUIManager::SetIsControllable(bool isControllable)
{
    _BattleUI->ShowBattleControllableLayer(isControllable);
    // The hint must not hide the unit whose turn it is on the map's last rows.
    const auto map = _BattleSystem->GetBattleMapManager();
    // Without a map there is nothing to scroll, and switching the layer is enough.
    if (!map)
        return;
    // The covered height is set first, so that KeepInView can take the hint into account.
    map->SetCoveredBottom(cBattleMapManager::eCover::Hint, _BattleUI->GetHintHeight());
    if (isControllable)
        map->KeepInView({map->GetHostID()});
}

void cBattleUIManager::SetIsFunctional(bool isFunctional)
{
    _BattleUI->ShowBattleFunctionLayer(isFunctional);
}

void cBattleUIManager::SetIsShowBack(bool isShow)
{
    _BattleUI->SetIsShowBack(isShow);
}

void cBattleUIManager::ExpandBattleMenu()
{
    _BattleUI->ExpandMenu();
}

void cBattleUIManager::ShowSkipButton()
{
    Show();
    _BattleUI->ShowSkipButton();
}

void cBattleUIManager::SuspendIAPCure()
{
    _BattleUI->SetIsEnableIAPCure(false);
}

void cBattleUIManager::SetIsShowCharacterInfo(bool isShow, unsigned battleCharacterID)
{
    // 0 stands for no unit, which is how RefreshBattleCharacterInfo knows that there is nothing to
    // update.
    _ShownCharacterID = isShow ? battleCharacterID : 0;
    if (!isShow)
        return _BattleUI->SetIsShowCharacterInfo(false, nullptr, {}, {});

    const auto icons = _BattleSystem->GetBattleStatusIconManager();
    _BattleUI->SetIsShowCharacterInfo(true, BattleCharacters().FindBattleCharacter(battleCharacterID),
                                      icons->GetBuffIcon(battleCharacterID), icons->GetDebuffIcon(battleCharacterID));
}

// Asks for the unit and its icons anew through the normal path; does nothing while the box is
// hidden.
void cBattleUIManager::RefreshBattleCharacterInfo()
{
    if (_ShownCharacterID != 0)
        SetIsShowCharacterInfo(true, _ShownCharacterID);
}

void cBattleUIManager::OnTurnOver()
{
    // Counted first: the turn's end may end the battle, whose win is saved at once.
    Statistics().MarkManualEndTurn();
    // Reaches EndTurnByPlayer if the turn handler is listening. In a state without that listener,
    // the click does not end the turn there.
    Dispatch<sBattleUIOnTurnOverEvent>(*this);
    _BattleSystem->GetCTBManager()->SetIsShowAPCost(false);
}

void cBattleUIManager::OnBack()
{
    // Hidden before the event, so the state that the rollback enters again has the last word on
    // the display.
    _BattleSystem->GetCTBManager()->SetIsShowAPCost(false);
    Dispatch<sBattleUIOnBackEvent>(*this);
}

// Flips the setting. The turn handler reads it in ActionStart, when it chooses between the player
// and an agent.
void cBattleUIManager::OnAI()
{
    const auto flow = _BattleSystem->GetBattleManager();
    flow->SetIsAutoPlay(!flow->GetIsAutoPlay());
}

// The HUD advances its own button separately after this call.
void cBattleUIManager::OnSpeed()
{
    _BattleSystem->GetBattleScheduler()->ChangeSpeed();
}

void cBattleUIManager::OnSkip()
{
    // Logged first, while the battle has not yet been left.
    GetAnalyzer()->LogEvent(ANALYSIS_SKIP_LEVEL_0);
    _BattleSystem->Exit(true, false);
}

void cBattleUIManager::OnBattleInfo()
{
    PushCommand<cBattleInfoCommand>(_BattleSystem);
}

void cBattleUIManager::OnTerrain()
{
    PushCommand<cEnterTerrainCommand>(_BattleSystem);
}

void cBattleUIManager::OnPause()
{
    PushCommand<cBattlePauseCommand>(_BattleSystem);
}

void cBattleUIManager::OnCure()
{
    PushCommand<cBattleCureCommand>(_BattleSystem);
}

void cBattleUIManager::OnIAP() {}
