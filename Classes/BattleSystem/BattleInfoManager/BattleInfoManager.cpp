/*
 * Switches the battle info screen from page to page as a small state machine. ChangeState runs the
 * exit step of the old page and then the enter step of the new one; most of these steps add a page
 * to the frame's content layer or close it, and the enter steps light the matching tab. Activate
 * puts the frame on the battle layer, and Close takes it off and resumes the battle's scheduler.
 * Starting the battle goes through Close, while Exit leaves the battle altogether.
 */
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

// The screens are built once and kept from visit to visit. The battle's map manager must exist
// before this object, because its mini map is fetched here.
cBattleInfoManager::cBattleInfoManager(cBattleSystem* battle)
    : _BattleSystem(battle), _InfoUI(RequireScreen(cBattleInfoUI::Create(this))),
      _RequirementUI(RequireScreen(cBattleRequirementUI::Create(battle))),
      _MapUI(RequireScreen(cBattleInfoMapUI::Create(battle->GetBattleMapManager()->GetMiniMap(), battle))),
      _CharacterListManager(std::make_shared<cBattleInfoCharacterListManager>(this))
{
}

cBattleInfoManager::~cBattleInfoManager()
{
    // The pages are taken out of the frame while it still exists: members are released only after
    // this body has run.
    GetContentLayer()->removeAllChildren();
}

void cBattleInfoManager::Activate()
{
    // Each visit begins on the map. Close leaves _State as it was, so after a visit that ended on
    // EnemyList the pages are swapped here, while after one that ended on Map the call changes
    // nothing and the page is still in place.
    ChangeState(eBattleInfoUIState::Map);
    _InfoUI->SetIsBattleStarted(_BattleSystem->GetBattleManager()->GetIsStarted());
    _BattleSystem->GetBattleLayer()->AddChild(_InfoUI);
}

bool cBattleInfoManager::ChangeState(eBattleInfoUIState state)
{
    if (state == _State)
        return false;
    // Leaving comes before entering because both unit lists share one list object: on the way from
    // CompanionList to EnemyList it must be closed before it is added again. _State names the old
    // page until both steps are done.
    ExitState(_State);
    EnterState(state);
    _State = state;
    return true;
}

void cBattleInfoManager::Refresh()
{
    // Copied first, since the change to None overwrites _State. The detour through None is needed
    // because ChangeState ignores a request for the page already shown. On EnemyList the list is
    // closed, then filled and added again.
    const eBattleInfoUIState state = _State;
    ChangeState(eBattleInfoUIState::None);
    ChangeState(state);
}

void cBattleInfoManager::BattleStart()
{
    // The info screen is gone and the scheduler running again before the battle manager is
    // activated and started.
    Close();
    _BattleSystem->GetBattleManager()->Activate();
    _BattleSystem->GetBattleManager()->BattleStart();
}

void cBattleInfoManager::Close()
{
    // Removed without clean-up, as the frame is kept here and Activate adds it again.
    _InfoUI->removeFromParent(/*cleanUp=*/false);
    _BattleSystem->GetBattleScheduler()->Resume();
}

void cBattleInfoManager::Exit()
{
    // Leaving from this screen is reported as a battle not won.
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
        return EnterMapState();
    case eBattleInfoUIState::Requirement:
        return EnterRequirementState();
    case eBattleInfoUIState::CompanionList:
        return EnterCompanionListState();
    case eBattleInfoUIState::EnemyList:
        return EnterEnemyListState();
    case eBattleInfoUIState::Setup:
        return EnterSetupState();
    case eBattleInfoUIState::None:
        return;
    }
}

void cBattleInfoManager::ExitState(eBattleInfoUIState state)
{
    switch (state)
    {
    case eBattleInfoUIState::Map:
        return ExitMapState();
    case eBattleInfoUIState::Requirement:
        return ExitRequirementState();
    case eBattleInfoUIState::CompanionList:
        return ExitCompanionListState();
    case eBattleInfoUIState::EnemyList:
        return ExitEnemyListState();
    case eBattleInfoUIState::Setup:
        return ExitSetupState();
    // The state before the first page has nothing to close, which lets ChangeState treat the first
    // entry like the others.
    case eBattleInfoUIState::None:
        return;
    }
}

void cBattleInfoManager::EnterMapState()
{
    GetContentLayer()->addChild(_MapUI.get());
    _InfoUI->SetMapOn();
}

void cBattleInfoManager::ExitMapState()
{
    _MapUI->Close();
}

void cBattleInfoManager::EnterRequirementState()
{
    GetContentLayer()->addChild(_RequirementUI.get());
    _InfoUI->SetRequirementOn();
}

void cBattleInfoManager::ExitRequirementState()
{
    _RequirementUI->Close();
}

void cBattleInfoManager::EnterCompanionListState()
{
    _CharacterListManager->Activate(ePartyType::Player);
    _InfoUI->SetCompanionListOn();
}

void cBattleInfoManager::ExitCompanionListState()
{
    _CharacterListManager->Deactivate();
}

void cBattleInfoManager::EnterEnemyListState()
{
    _CharacterListManager->Activate(ePartyType::Enemy);
    _InfoUI->SetEnemyListOn();
}

void cBattleInfoManager::ExitEnemyListState()
{
    _CharacterListManager->Deactivate();
}

void cBattleInfoManager::EnterSetupState()
{
    // Set-up adds nothing to the content layer and lights no tab; it only switches the set-up
    // manager on.
    _BattleSystem->GetBattleSetupManager()->SetIsActive(true);
}

void cBattleInfoManager::ExitSetupState()
{
    _BattleSystem->GetBattleSetupManager()->SetIsActive(false);
}
