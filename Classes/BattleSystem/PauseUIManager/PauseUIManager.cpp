/*
 * Fills the pause screen with the player's current coin, money and level each time it is shown,
 * and handles its buttons: going back hides the screen and resumes the battle scheduler, quitting
 * leaves the battle. Showing does not stop the scheduler, so pausing is left to the caller.
 */
#include "Classes/BattleSystem/PauseUIManager/PauseUIManager.h"

#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/PauseUIManager/PauseUI.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/GameInfo.h"

cPauseUIManager::cPauseUIManager(cBattleSystem* battle)
    : _BattleSystem(battle), _PauseUI(RequireScreen(cPauseUI::Create(this)))
{
}

void cPauseUIManager::Show()
{
    const auto gameInfo = FindGameInfo();
    _PauseUI->UpdateCoin(gameInfo->GetCoin());
    _PauseUI->UpdateMoney(gameInfo->GetMoney());
    _PauseUI->UpdateLevelInfo(_BattleSystem->GetLevel());
    // Hide leaves the screen in the battle layer, so it is added on the first Show and later ones
    // find its parent set.
    if (!_PauseUI->parent())
        _BattleSystem->GetBattleLayer()->AddChild(_PauseUI);
    _PauseUI->setVisible(true);
}

void cPauseUIManager::Hide()
{
    _PauseUI->setVisible(false);
}

void cPauseUIManager::OnBack()
{
    Hide();
    _BattleSystem->GetBattleScheduler()->Resume();
}

void cPauseUIManager::OnQuitBattle()
{
    _BattleSystem->Exit(false, false);
}

void cPauseUIManager::OnIAP() {}

void cPauseUIManager::OnHelp() {}

void cPauseUIManager::OnSetting() {}
