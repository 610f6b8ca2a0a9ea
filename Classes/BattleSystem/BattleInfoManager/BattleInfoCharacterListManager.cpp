/*
 * Lists the units of one side and shows the details of the selected one. Activate rebuilds the
 * rows, which also selects the first unit, and then puts the list into the owner's content layer.
 * A click on a row arrives in OnCharacterClicked, which moves the highlight and refills the sheet
 * and the slots for weapon and skills. Between clicks only the unit's ID is remembered, and the
 * unit is looked up again when its details are needed.
 */
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoCharacterListManager.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleInfoManager/BattleInfoManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Classes/Misc/CharacterList/CharacterInfoSlot.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/SkillInfoBox/SkillInfoBox.h"
#include "Classes/Misc/WeaponInfoBox/WeaponInfoBox.h"

namespace
{

using UnitPtr = std::shared_ptr<cBattleCharacter>;

/// The hero, then the units that the player commands, then the allies.
bool IsCompanionBefore(const UnitPtr& first, const UnitPtr& second)
{
    // The sort key is a pair in which false comes before true and the first half decides first. A
    // General has false in front and leads; of the others, (true, false) is a unit that the player
    // commands and (true, true) one that the AI moves. CharacterCompartor orders units within the
    // same group.
    const auto group = [](const UnitPtr& unit) {
        return std::pair(unit->GetClassData()->GetClassType() != eClassType::General, unit->IsAI());
    };
    return group(first) != group(second) ? group(first) < group(second) : CharacterCompartor(first, second);
}

// The same slots serve unit after unit, so an empty one must lose every trace of the last, its
// click handler included, or it would still open the info box of another unit's item.
void Clear(cCharacterInfoSlot& slot)
{
    slot.SetLeftIcon(std::shared_ptr<engine::Sprite>());
    slot.SetLeftLabelString(NO_VALUE_TEXT);
    slot.SetLevel(0);
    slot.RegisterClicked(nullptr);
}

/// Makes a function that opens an info box about the given things.
template <class Box, class... Subjects>
std::function<void()> Explain(const Subjects&... subjects)
{
    // The subjects are captured by copy, because the click comes after the caller's references
    // have gone. A shared pointer among them lives on for as long as the handler does.
    return [subjects...] {
        if (const auto box = Box::Create())
        {
            box->SetUp(subjects...);
            box->Show();
        }
    };
}

}

// The list takes its size from the owner's content layer, so the owner's frame has to be loaded by
// now.
cBattleInfoCharacterListManager::cBattleInfoCharacterListManager(cBattleInfoManager* owner)
    : _Owner(owner),
      _ListUI(cCharacterListUI::Create(this, /*hasHeader=*/false, owner->GetContentLayer()->contentSize()))
{
    // Stopping here spares the other methods a test of _ListUI.
    if (!_ListUI)
        throw cUnreadableFile("UI/CCB/CharacterListUI.ccbi");
}

void cBattleInfoCharacterListManager::Activate(ePartyType party)
{
    RefreshCharacterList(party);
    _Owner->GetContentLayer()->addChild(_ListUI.get());
}

void cBattleInfoCharacterListManager::Deactivate()
{
    _ListUI->Close();
}

void cBattleInfoCharacterListManager::RefreshCharacterList(ePartyType party)
{
    _ListUI->RemoveAllItem();
    // The player's side is grouped by who commands the units, while any other side is sorted by
    // CharacterCompartor alone.
    const auto units = party == ePartyType::Player
                           ? BattleCharacters().FindBattleCharacter(party, IsCompanionBefore)
                           : BattleCharacters().FindBattleCharacter(party, CharacterCompartor<cBattleCharacter>);
    for (const UnitPtr& unit : units)
    {
        const auto item = cCharacterItemUI::Create(unit);
        // A unit whose row cannot be made is left out, and the rest are still listed.
        if (!item)
            continue;
        item->setTag(static_cast<int>(unit->GetBattleCharacterID()));
        item->RegisterClicked([this](int id) { OnCharacterClicked(id); });
        _ListUI->AddItem(unit->GetBattleCharacterID(), item);
    }

    // Zero means that nothing is selected. It is set before the click below, which would otherwise
    // look for the row that was selected in the previous list.
    _SelectedID = 0;
    // The first unit is opened as if it had been clicked; an empty side leaves the selection at 0.
    if (!units.empty())
        OnCharacterClicked(static_cast<int>(units.front()->GetBattleCharacterID()));
}

void cBattleInfoCharacterListManager::OnCharacterClicked(int id)
{
    // Zero is kept for no selection, so only positive IDs can be selected.
    if (id <= 0)
        return;
    // The old row is unmarked before the new one is marked. A second click on the selected row
    // thus turns it off and on again and leaves it selected.
    if (const auto previous = _ListUI->GetItem(_SelectedID))
        previous->Select(false);
    _SelectedID = id;
    if (const auto item = _ListUI->GetItem(id))
    {
        item->Select(true);
        RefreshBattleCharacterInfo(id);
    }
}

void cBattleInfoCharacterListManager::RefreshBattleCharacterInfo(unsigned id)
{
    // When the ID no longer finds a unit, the sheet and the slots stay as they are.
    const Unit unit = BattleCharacters().FindBattleCharacter(id);
    if (!unit)
        return;
    _ListUI->ShowSheet(*unit);
    _ListUI->SetHPValue(unit->GetHP());
    _ListUI->SetHPPercentage(unit->GetHPPercentage());
    SetupWeaponSlot(unit);
    SetupPassiveSkillSlot(unit);
    SetupStatusSkillSlot(unit);
    SetupSuperSkillSlot(unit);
    SetupUltimateSkillSlot(unit);
}

void cBattleInfoCharacterListManager::SetupWeaponSlot(const Unit& unit)
{
    cCharacterInfoSlot& slot = *_ListUI->GetWeaponInfoSlot();
    const auto weapon = unit->GetWeapon();
    if (!weapon)
        return Clear(slot);
    slot.SetLeftIcon(weapon->GetWeaponIcon());
    slot.SetLeftLabelString(cLanguageManager::Instance()->GetWeaponName(*weapon));
    slot.SetLevel(weapon->GetWeaponData()->GetLevel());
    slot.RegisterClicked(Explain<cWeaponInfoBox>(weapon));
}

void cBattleInfoCharacterListManager::SetupPassiveSkillSlot(const Unit& unit)
{
    cCharacterInfoSlot& slot = *_ListUI->GetPSkillInfoSlot();
    const auto skill = unit->GetPassiveSkill();
    if (!skill)
        return Clear(slot);
    slot.SetLeftIcon(skill->GetPassiveSkillData()->GetIconPath());
    slot.SetLeftLabelString(cLanguageManager::Instance()->GetPassiveSkillName(skill->GetPassiveSkillData()));
    slot.SetLevel(skill->GetLevel());
    slot.RegisterClicked(Explain<cSkillInfoBox>(unit, skill));
}

void cBattleInfoCharacterListManager::SetupStatusSkillSlot(const Unit& unit)
{
    SetupActiveSkillSlot(unit, eActiveSkillType::Status, *_ListUI->GetStatusInfoSlot());
}

void cBattleInfoCharacterListManager::SetupSuperSkillSlot(const Unit& unit)
{
    SetupActiveSkillSlot(unit, eActiveSkillType::Super, *_ListUI->GetSSkillInfoSlot());
}

void cBattleInfoCharacterListManager::SetupUltimateSkillSlot(const Unit& unit)
{
    SetupActiveSkillSlot(unit, eActiveSkillType::Ultimate, *_ListUI->GetUSkillInfoSlot());
}

// Common to the three kinds of active skill, which differ only in the type asked for and the slot
// filled.
void cBattleInfoCharacterListManager::SetupActiveSkillSlot(const Unit& unit, eActiveSkillType type,
                                                           cCharacterInfoSlot& slot)
{
    const auto skill = unit->GetActiveSkill(type);
    if (!skill)
        return Clear(slot);
    slot.SetLeftIcon(skill->GetActiveSkillData()->GetIconPath());
    slot.SetLeftLabelString(cLanguageManager::Instance()->GetActiveSkillName(skill->GetActiveSkillData()));
    slot.SetLevel(skill->GetLevel());
    slot.RegisterClicked(Explain<cSkillInfoBox>(unit, skill));
}
