/*
 * Passes the battle's turn order and acting unit on to the CTB view, and tells listeners when the
 * view has caught up. The manager keeps no list of its own: it asks the battle's characters for
 * order and units at the moment they are needed. An update hands the view a callback, which
 * redraws the info box and then dispatches the event.
 */
#include "Classes/BattleSystem/CTBManager/CTBManager.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/CTBManager/CTBView.h"
#include "Classes/BattleSystem/CharacterInfoBox/CharacterInfoBox.h"
#include "Classes/BattleSystem/RequiredScreen.h"

cCTBManager::cCTBManager(cBattleSystem* battle) : _BattleSystem(battle), _View(RequireScreen(cCTBView::Create(this))) {}

cCTBManager::~cCTBManager()
{
    _View->removeAllChildren();
}

void cCTBManager::Activate()
{
    _BattleSystem->GetBattleLayer()->AddChild(_View);
}

void cCTBManager::Show()
{
    _View->setVisible(true);
}

void cCTBManager::Hide()
{
    _View->setVisible(false);
}

void cCTBManager::UpdateBattleCharacterList()
{
    _View->UpdateBattleCharacterSequence(BattleCharacters().GetOrderIDs(), [this] {
        if (_PendingRefresh)
            _PendingRefresh();
        Dispatch<sCTBUpdatedEvent>(*this);
    });
    // If no icon has to move, the callback above has already run by now, so the first time it can
    // find no refresh stored; hence its test.
    RefreshBattleCharacterInfo(false);
}

void cCTBManager::RefreshBattleCharacterInfo(bool now)
{
    // Looks up the first unit when it runs, not when it is stored, so a delayed refresh shows
    // whoever is acting by then. It stays set after running.
    _PendingRefresh = [this] { _View->UpdateBattleCharacterInfo(BattleCharacters().GetFirstBattleCharacter()); };
    if (now)
        _PendingRefresh();
}

void cCTBManager::RemoveBattleCharacter(unsigned battleCharacterID, bool animate)
{
    _View->RemoveBattleCharacter(battleCharacterID, animate);
}

void cCTBManager::SetIsShowAPCost(bool isShow)
{
    _View->GetCharacterInfoBox().SetIsShowAPCostBar(isShow);
}

void cCTBManager::PreviewAPCost(const std::shared_ptr<const cActiveSkill>& skill)
{
    _View->GetCharacterInfoBox().PreviewAPCost(skill);
}

std::shared_ptr<cBattleCharacter> cCTBManager::GetBattleCharacter(unsigned battleCharacterID) const
{
    return BattleCharacters().FindBattleCharacter(battleCharacterID);
}
