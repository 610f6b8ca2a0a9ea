/*
 * Creates the editor screen on demand, gives it the character's weapon and decides what that
 * character may equip. Only the character's ID is kept, and FindCharacter looks it up anew for
 * each request. Close ends the session, after which Activate builds a new screen.
 */
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/Weapon.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"

#include <algorithm>
#include <iterator>

using QVLib::cSingleton;

void cWeaponEditorUIManager::Activate(unsigned characterID)
{
    // If files are missing or creation fails, _Screen stays empty and the next Activate tries
    // again.
    if (!_Screen && HasLayout("The armoury cannot open", cWeaponEditorUI::LayoutFile(), CharacterAndWeaponPictures()))
        _Screen = cWeaponEditorUI::Create(this);
    if (!_Screen)
        return;

    _CharacterID = characterID;
    const auto character = FindCharacter();
    if (!character)
        return;
    // Precedes addChild, since entering the stage selects a weapon and compares it with this one.
    _Screen->RefreshEquipedWeaponInfo(character->GetWeapon());
    _Owner->GetContainerLayer()->addChild(_Screen.get());
}

void cWeaponEditorUIManager::Close()
{
    if (!_Screen)
        return;
    _Screen->Close();
    _Screen.reset();
    // Sent before the ID is reset, so a handler can still find the character that was edited.
    Dispatch<sWeaponEditorUIDisappearedEventEvent>(*this);
    _CharacterID = 0;
}

std::shared_ptr<cCharacter> cWeaponEditorUIManager::FindCharacter() const
{
    return cSingleton<cCharacterManager>::Instance()->FindCharacter(_CharacterID);
}

bool cWeaponEditorUIManager::CheckEquipability(const std::shared_ptr<const cWeapon>& weapon) const
{
    const auto character = FindCharacter();
    if (!character || !character->GetClassData() || !weapon || weapon->IsEquipped())
        return false;
    return weapon->GetWeaponData()->CheckEquipablity(character->GetClassData()->GetClassType());
}

void cWeaponEditorUIManager::EquipWeapon(unsigned weaponID)
{
    const auto character = FindCharacter();
    if (!character)
        return;
    // Must be read before EquipWeapon replaces it, so that both sides of the swap are saved
    // together.
    const auto takenOff = character->GetWeapon();
    character->EquipWeapon(weaponID);
    _Screen->RefreshEquipedWeaponInfo(character->GetWeapon());
    QVLib::QVData::RecordList changed = character->GetRows();
    if (takenOff)
        std::ranges::copy(takenOff->GetRows(), std::back_inserter(changed));
    cData::Instance()->SaveAction(changed);
}

void cWeaponEditorUIManager::FirstWeapon(unsigned weaponID)
{
    if (_Screen)
        _Screen->FirstWeapon(weaponID);
}
