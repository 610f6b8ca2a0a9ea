/*
 * Maps the definitions and the saved rows of passive skills and builds owned skills from the two.
 * Either constructor ends by having cSkill make the effect at the row's level for the host party;
 * they differ in whether that party comes from the caller or from the row.
 */
#include "Classes/Data/PassiveSkill.h"

sPassiveSkillDOMapper::sPassiveSkillDOMapper()
    : sDataObjectMapper("`main`.`passive_skill`",
                        {Integer("PassiveSkillDataID"), Text("IconPath"), Integer("MasterLevel"), Integer("EffectID"),
                         Integer("EffectTargetType"), Real("EffectHitRate"), Real("EffectHitRateLevel"),
                         Real("EffectHitPower"), Real("EffectHitPowerLevel"), Integer("EffectAOERange"),
                         Integer("EffectDuration"), Integer("EffectDurationLevel"), Text("InfoID"),
                         Integer("LevelPrice"), Integer("LearnPrice")})
{
}

sPassiveSkillSOMapper::sPassiveSkillSOMapper()
    : sStorageObjectMapper("`data`.`passive_skill`",
                           {Integer("PassiveSkillID"), Integer("PassiveSkillDataID"), Integer("Level"),
                            Integer("IsLearnt"), Integer("IsEquipped"), Integer("HostPartyType")})
{
}

cPassiveSkill::cPassiveSkill(std::shared_ptr<cPassiveSkillData> data, std::shared_ptr<cPassiveSkillSO> row,
                             ePartyType party)
    : cSkill(std::move(data), std::move(row))
{
    // The parameters have been moved from by now, so the check has to read the base's members.
    // Without both of them no effect is made.
    if (!_Data || !_Row)
        return;

    // The row needs the party too: cSkill::LevelUp rebuilds the effect from the row's party, not
    // from this argument.
    _Row->SetHostPartyType(party);
    SetupPassiveSkill(party);
}

cPassiveSkill::cPassiveSkill(std::shared_ptr<cPassiveSkillData> data, std::shared_ptr<cPassiveSkillSO> row)
    : cSkill(std::move(data), std::move(row))
{
    if (_Data && _Row)
        SetupPassiveSkill(_Row->GetHostPartyType());
}
