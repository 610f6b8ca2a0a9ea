#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"

#include "Classes/BattleSystem/BattleInfoManager/BattleInfoCharacterListManager.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoMapUI.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoUI.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleRequirementUI.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/Enums.h"

cBattleInfoManager::cBattleInfoManager(cBattleSystem* battle)
    : _BattleSystem(battle), _InfoUI(RequireScreen(cBattleInfoUI::Create(this))),
      _RequirementUI(RequireScreen(cBattleRequirementUI::Create(battle))),
      _MapUI(RequireScreen(cBattleInfoMapUI::Create(battle->GetBattleMapManager()->GetMiniMap(), battle))),
      _CharacterListManager(std::make_shared<cBattleInfoCharacterListManager>(this))
{
}

cBattleInfoManager::~cBattleInfoManager()
{
    GetContentLayer()->removeAllChildren();
}

void cBattleInfoManager::Activate()
{
    ChangeState(eBattleInfoUIState::Map);
    _InfoUI->SetIsBattleStarted(_BattleSystem->GetBattleManager()->GetIsStarted());
    _BattleSystem->GetBattleLayer()->AddChild(_InfoUI);
}

bool cBattleInfoManager::ChangeState(eBattleInfoUIState state)
{
    if (state == _State)
        return false;
    ExitState(_State);
    EnterState(state);
    _State = state;
    return true;
}

void cBattleInfoManager::Refresh()
{
    const eBattleInfoUIState state = _State;
    ChangeState(eBattleInfoUIState::None);
    ChangeState(state);
}

void cBattleInfoManager::BattleStart()
{
    Close();
    _BattleSystem->GetBattleManager()->Activate();
    _BattleSystem->GetBattleManager()->BattleStart();
}

void cBattleInfoManager::Close()
{
    _InfoUI->removeFromParent(/*cleanUp=*/false);
    _BattleSystem->GetBattleScheduler()->Resume();
}

void cBattleInfoManager::Exit()
{
    _BattleSystem->Exit(/*isWin=*/false, false);
}

std::shared_ptr<engine::Layer> cBattleInfoManager::GetContentLayer() const
{
    return _InfoUI->GetContentLayer();
}

void cBattleInfoManager::EnterState(eBattleInfoUIState state)
{
    switch (state)
    {
    case eBattleInfoUIState::Map:
        GetContentLayer()->addChild(_MapUI.get());
        return _InfoUI->SetMapOn();
    case eBattleInfoUIState::Requirement:
        GetContentLayer()->addChild(_RequirementUI.get());
        return _InfoUI->SetRequirementOn();
    case eBattleInfoUIState::CompanionList:
        _CharacterListManager->Activate(ePartyType::Player);
        return _InfoUI->SetCompanionListOn();
    case eBattleInfoUIState::EnemyList:
        _CharacterListManager->Activate(ePartyType::Enemy);
        return _InfoUI->SetEnemyListOn();
    case eBattleInfoUIState::Setup:
        return _BattleSystem->GetBattleSetupManager()->SetIsActive(true);
    case eBattleInfoUIState::None:
        return;
    }
}

void cBattleInfoManager::ExitState(eBattleInfoUIState state)
{
    switch (state)
    {
    case eBattleInfoUIState::Map:
    case eBattleInfoUIState::Requirement:
        return GetContentLayer()->removeAllChildren();
    case eBattleInfoUIState::CompanionList:
    case eBattleInfoUIState::EnemyList:
        return _CharacterListManager->Deactivate();
    case eBattleInfoUIState::Setup:
        return _BattleSystem->GetBattleSetupManager()->SetIsActive(false);
    case eBattleInfoUIState::None:
        return;
    }
}
