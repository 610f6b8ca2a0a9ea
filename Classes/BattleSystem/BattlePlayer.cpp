/*
 * Builds a player's battle unit by joining a battle row with the character behind it. A character
 * passed in overwrites the row first; otherwise the ID in the row is used to find one. The class
 * is then set from the row, and the weapon and skills are equipped from the character. A death in
 * battle is written back to that character, which the unit shares.
 */
#include "Classes/BattleSystem/BattlePlayer.h"

#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Attributes.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"

cBattlePlayer::cBattlePlayer(std::shared_ptr<cBattleCharacterSO> row, std::shared_ptr<cCharacter> character)
    : cBattleCharacter(std::move(row)), _Character(std::move(character))
{
    const cBattleCharacterSO& storage = *GetStorageObject();
    if (_Character)
        CopyCharacterToRow();
    else
        _Character = QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(storage.GetCharacterID());

    // A unit whose character has gone fights on with what its row holds.
    SetClassID(storage.GetClassID());
    if (!_Character)
        return;

    SetUpSkillInfo();
    EquipCharacterWeapon();
    for (const eActiveSkillType type : CLASS_SKILL_TYPES)
        EquipCharacterActiveSkills(type);
    EquipCharacterPassiveSkills();
}

// Marks the character dead only when the unit died and its class type is not General. A unit
// without a character has nothing to mark, and that test comes before the class data is read.
void cBattlePlayer::Destroy(bool hasDied)
{
    if (hasDied && _Character && GetClassData()->GetClassType() != eClassType::General)
        _Character->SetIsDead(true);
}

// Needs a character, which the constructor checks. Without class data the row keeps its own class
// ID, and the constructor reads that one back.
void cBattlePlayer::CopyCharacterToRow()
{
    cBattleCharacterSO& row = *GetStorageObject();
    if (const auto classData = _Character->GetClassData())
        row.SetClassID(classData->GetClassID());
    row.SetCharacterID(_Character->GetCharacterID());
    row.SetName1(_Character->GetName1());
    row.SetName2(_Character->GetName2());
    row.SetLevel(_Character->GetLevel());
    row.SetMaxHP(_Character->GetMaxHP());
    // A new unit starts at full health: a maximum of 120 gives 120 of 120.
    row.SetHP(_Character->GetMaxHP());
    row.SetSta(_Character->GetSta());
    for (const eAttrType attr : COMBAT_ATTRIBUTES)
        row.Set(GetAttributeColumn(attr), _Character->GetAttribute(attr));
    row.SetParty(ePartyType::Player);
    row.SetTag(_Character->GetTag());
    row.SetRank(_Character->GetRank());
}

void cBattlePlayer::EquipCharacterWeapon()
{
    if (const auto weapon = _Character->GetWeapon())
    {
        GetStorageObject()->SetWeaponID(weapon->GetWeaponID());
        EquipWeapon(weapon->GetWeaponID());
    }
}

void cBattlePlayer::EquipCharacterActiveSkills(eActiveSkillType type)
{
    for (const auto& skill : _Character->GetActiveSkill(type))
    {
        // Every skill of the type is registered, equipped or not; only the equipped ones go on to
        // the row and the unit.
        SetActiveSkillInfo(type, skill->GetActiveSkillData()->GetActiveSkillDataID(), skill->GetActiveSkillID());
        if (!skill->IsEquipped())
            continue;
        // The column depends on the type alone, so a second equipped skill of the same type would
        // write over the first.
        GetStorageObject()->Set(cBattleCharacterSO::GetSkillColumn(type), skill->GetActiveSkillID());
        SetActiveSkill(type, skill);
    }
}

void cBattlePlayer::EquipCharacterPassiveSkills()
{
    for (const auto& skill : _Character->GetPassiveSkill())
    {
        SetPassiveSkillInfo(skill->GetPassiveSkillData()->GetPassiveSkillDataID(), skill->GetPassiveSkillID());
        if (!skill->IsEquipped())
            continue;
        GetStorageObject()->SetPassiveSkillID(skill->GetPassiveSkillID());
        SetPassiveSkill(skill);
    }
}
