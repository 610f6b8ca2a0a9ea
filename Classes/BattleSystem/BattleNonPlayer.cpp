/*
 * Builds a battle unit either from a creation description or from a storage row that is already
 * filled. The first way writes the description into the row, computes attributes from class and
 * weapon, and generates the chosen skills. Both ways end in the same step, which finds the skills
 * through the IDs in the row and equips them. The row is thus the link between creating a unit and
 * loading it.
 */
#include "Classes/BattleSystem/BattleNonPlayer.h"

#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Attributes.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/Weapon.h"

namespace
{

constexpr int NO_SKILL = 0;

// Choices count from 1, so 1 takes candidates[0] and 2 takes candidates[1]. Any other number gives
// the ID 0 instead of reading past the array.
unsigned Choose(const std::array<unsigned, 2>& candidates, int choice)
{
    return choice == 1 || choice == 2 ? candidates[choice - 1] : 0;
}

// Makes at most as many attempts as the level says and stops at the first one that the skill
// refuses.
void RaiseToLevel(cSkill& skill, int level)
{
    for (int gained = 0; gained < level; ++gained)
    {
        if (!skill.LevelUp(level))
            break;
    }
}

}

cBattleNonPlayer::cBattleNonPlayer(std::shared_ptr<cBattleCharacterSO> row, const cCreateBattleNonPlayerInfo& info)
    : cBattleCharacter(std::move(row))
{
    cBattleCharacterSO& storage = *GetStorageObject();
    storage.SetClassID(info.ClassID);
    storage.SetName1(info.Name1);
    storage.SetName2(info.Name2);
    storage.SetLevel(info.Level);
    storage.SetParty(info.Party);
    storage.SetRank(info.Rank);
    // The row and the unit each take the class ID. The loading constructor later sets the unit's
    // from the row's.
    SetClassID(info.ClassID);

    // The attributes add the weapon's own values and the growth reads the class data, so both must
    // be there first. Without a weapon, the unit is left with no computed attributes or skills and
    // no weapon ID in its row.
    EquipWeapon(info.WeaponID);
    if (!GetWeapon())
        return;
    storage.SetWeaponID(info.WeaponID);
    if (!GetClassData())
        return;

    ComputeAttributes(info);
    storage.SetTag(info.Tag);
    GenerateActiveSkills(info);
    GeneratePassiveSkill(info.PassiveSkill);
    EquipSkillsOfRow();
}

// Attributes and HP are not computed again, so the unit keeps the values stored in its row.
cBattleNonPlayer::cBattleNonPlayer(std::shared_ptr<cBattleCharacterSO> loadedRow)
    : cBattleCharacter(std::move(loadedRow))
{
    SetClassID(GetStorageObject()->GetClassID());
    EquipWeapon(GetStorageObject()->GetWeaponID());
    EquipSkillsOfRow();
}

// The cleanup is the same whether the unit has died or not, so the argument is ignored.
void cBattleNonPlayer::Destroy(bool)
{
    for (const eActiveSkillType type : CLASS_SKILL_TYPES)
        DestroyActiveSkill(type);
    DestroyPassiveSkill();
    DestroyWeapon();
}

void cBattleNonPlayer::ComputeAttributes(const cCreateBattleNonPlayerInfo& info)
{
    cBattleCharacterSO& row = *GetStorageObject();
    const auto grow = [&](eAttrType attr, int points) {
        return Equations().BasicAttribute(info.Level, info.Rank, points, GetClassData()->GetAttribute(attr), false);
    };

    const std::pair<eAttrType, int> combatPoints[] = {{eAttrType::Str, info.Str},
                                                      {eAttrType::Def, info.Def},
                                                      {eAttrType::Tec, info.Tec},
                                                      {eAttrType::Mag, info.Mag},
                                                      {eAttrType::Men, info.Men}};
    // The weapon's share is stored with the grown value: a grown 20 and a weapon's 5 are stored as
    // 25.
    for (const auto& [attr, points] : combatPoints)
        row.Set(GetAttributeColumn(attr), grow(attr, points) + GetWeapon()->GetAttribute(attr));

    // Sta takes nothing from the weapon. It must be stored before the next line, which reads it
    // back from the row for MaxHP.
    row.SetSta(grow(eAttrType::Sta, info.Sta));
    row.SetMaxHP(Equations().MaxHP(info.Level, info.Rank, info.Sta, GetClassData()->GetSta(), row.GetSta(), false));
    row.SetHP(row.GetMaxHP());
}

void cBattleNonPlayer::GenerateActiveSkills(const cCreateBattleNonPlayerInfo& info)
{
    const std::pair<eActiveSkillType, int> choices[] = {{eActiveSkillType::Status, info.StatusSkill},
                                                        {eActiveSkillType::Super, info.SuperSkill},
                                                        {eActiveSkillType::Ultimate, info.UltimateSkill}};
    for (const auto& [type, choice] : choices)
    {
        if (choice == NO_SKILL)
            continue;
        const auto skill = Skills().GenerateActiveSkill(Choose(GetActiveSkillCandidates(type), choice), GetParty());
        if (!skill)
            return;
        RaiseToLevel(*skill, GetLevel());
        // Only the ID is kept here. EquipSkillsOfRow finds the skill again by that ID, so it has
        // to run after the generation.
        GetStorageObject()->Set(cBattleCharacterSO::GetSkillColumn(type), skill->GetActiveSkillID());
    }
}

void cBattleNonPlayer::GeneratePassiveSkill(int choice)
{
    if (choice == NO_SKILL)
        return;
    if (const auto skill = Skills().GeneratePassiveSkill(Choose(GetPassiveSkillCandidates(), choice), GetParty()))
    {
        RaiseToLevel(*skill, GetLevel());
        GetStorageObject()->SetPassiveSkillID(skill->GetPassiveSkillID());
    }
}

// Serves new and loaded units alike. An ID that leads to no skill is passed over, and each skill
// found is set on the unit and marked as equipped.
void cBattleNonPlayer::EquipSkillsOfRow()
{
    SetUpSkillInfo();
    const cBattleCharacterSO& row = *GetStorageObject();
    for (const eActiveSkillType type : CLASS_SKILL_TYPES)
    {
        if (const auto skill = Skills().FindActiveSkill(row.Get<unsigned>(cBattleCharacterSO::GetSkillColumn(type))))
        {
            SetActiveSkill(type, skill);
            skill->MarkEquipped(true);
        }
    }
    if (const auto skill = Skills().FindPassiveSkill(row.GetPassiveSkillID()))
    {
        SetPassiveSkill(skill);
        skill->MarkEquipped(true);
    }
}
