/*
 * Holds the level rules shared by active and passive skills and keeps a skill's effect in step
 * with its level.
 */
#include "Classes/Data/Skill.h"

#include "Classes/Data/SkillEffect.h"

bool cSkill::IsFullLevel() const
{
    // A master level of 0 or less sets no limit, so such a skill is never full and only the
    // caller's cap stops it.
    return GetFullLevel() > 0 && GetLevel() >= GetFullLevel();
}

bool cSkill::IsUpgradable(int levelCap) const
{
    return GetLevel() < levelCap && !IsFullLevel();
}

bool cSkill::LevelUp(int levelCap)
{
    if (!IsUpgradable(levelCap))
        return false;

    if (GetLevel() == 0)
        MarkLearnt(true);
    _Row->SetLevel(GetLevel() + 1);
    // An effect keeps the level that it was made with, so it has to be rebuilt after the new level
    // is in the row.
    SetupEffect(_Row->GetHostPartyType());
    return true;
}

void cSkill::SetupEffect(ePartyType party)
{
    // An effect ID of 0 stands for no effect and leaves _Effect empty.
    if (_Data->GetEffectID() == 0)
        return;

    _Effect = std::make_shared<cSkillEffect>(
        _Data->GetEffectID(), GetLevel(), _Data->GetEffectTargetType(), _Data->GetEffectHitRate(),
        _Data->GetEffectHitRateLevel(), _Data->GetEffectHitPower(), _Data->GetEffectHitPowerLevel(),
        _Data->GetEffectAOERange(), _Data->GetEffectDuration(), _Data->GetEffectDurationLevel(), party);
}
