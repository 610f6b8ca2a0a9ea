/*
 * Describes the two tables behind an active skill and builds the skill from a record of each. One
 * constructor takes ranges and a party and writes them into the storage row; the other reads them
 * back from such a row. Both end in SetupActiveSkill, which derives the party target, the two
 * range handlers and the effect, so a stored skill comes back with the same ranges and party it
 * was created with.
 */
#include "Classes/Data/ActiveSkill.h"

sActiveSkillDOMapper::sActiveSkillDOMapper()
    : sDataObjectMapper("`main`.`active_skill`", {Integer("ActiveSkillDataID"),
                                                  Text("IconPath"),
                                                  Text("HitEffectPath"),
                                                  Text("HitEffectSoundPath"),
                                                  Integer("SkillType"),
                                                  Integer("HitType"),
                                                  Integer("MasterLevel"),
                                                  Integer("TargetAttribute"),
                                                  Real("HitRate"),
                                                  Integer("MinRange"),
                                                  Integer("MaxRange"),
                                                  Integer("CT"),
                                                  Integer("AP"),
                                                  Real("STR"),
                                                  Real("STRLevel"),
                                                  Real("MAG"),
                                                  Real("MAGLevel"),
                                                  Real("MEN"),
                                                  Real("MENLevel"),
                                                  Integer("TargetType"),
                                                  Integer("AOERange"),
                                                  Real("AOESubDamage"),
                                                  Integer("EffectID"),
                                                  Integer("EffectTargetType"),
                                                  Real("EffectHitRate"),
                                                  Real("EffectHitRateLevel"),
                                                  Real("EffectHitPower"),
                                                  Real("EffectHitPowerLevel"),
                                                  Integer("EffectAOERange"),
                                                  Integer("EffectDuration"),
                                                  Integer("EffectDurationLevel"),
                                                  Text("InfoID"),
                                                  Integer("LevelPrice"),
                                                  Integer("LearnPrice")})
{
}

// The constructors below read and write "MinRange" and "MaxRange" by these names, so a column
// renamed here must be renamed there too. The data table has columns of the same names, but the
// skill takes its own range from this row.
sActiveSkillSOMapper::sActiveSkillSOMapper()
    : sStorageObjectMapper("`data`.`active_skill`",
                           {Integer("ActiveSkillID"), Integer("ActiveSkillDataID"), Integer("Level"),
                            Integer("IsLearnt"), Integer("IsEquipped"), Integer("MinRange"), Integer("MaxRange"),
                            Integer("HostPartyType")})
{
}

cActiveSkill::cActiveSkill(std::shared_ptr<cActiveSkillData> data, std::shared_ptr<cActiveSkillSO> row, int minRange,
                           int maxRange, ePartyType party)
    : cSkill(std::move(data), std::move(row)), _MinRange(minRange), _MaxRange(maxRange)
{
    // Tests the members and not the parameters, which were moved from above and are empty by now.
    // If either is missing, the constructor stops before any handler or effect is set up.
    if (!_Data || !_Row)
        return;

    // Stored so that the other constructor can restore them: a skill made with ranges 1 and 3 gets
    // 1 and 3 back from its row.
    _Row->Set("MinRange", minRange);
    _Row->Set("MaxRange", maxRange);
    _Row->SetHostPartyType(party);
    SetupActiveSkill(party);
}

cActiveSkill::cActiveSkill(std::shared_ptr<cActiveSkillData> data, std::shared_ptr<cActiveSkillSO> row)
    : cSkill(std::move(data), std::move(row))
{
    if (!_Data || !_Row)
        return;

    // Read here and not in the initializer list, because the row may be null until the check above
    // has passed.
    _MinRange = _Row->Get<int>("MinRange");
    _MaxRange = _Row->Get<int>("MaxRange");
    SetupActiveSkill(_Row->GetHostPartyType());
}

// Needs both ranges set and the data present, as it uses the data without a check; both
// constructors call it only after their own null test.
void cActiveSkill::SetupActiveSkill(ePartyType party)
{
    const auto data = GetActiveSkillData();
    // The target type in the data is relative to the skill's owner, so the party is needed to turn
    // it into actual sides.
    _PartyTarget = SkillTargetToPartyTarget(data->GetTargetType(), party);
    _RangeHandler = RangeHandlerFactory(eRangeType::Donut, _MinRange, _MaxRange);
    // The area's bounds come from the data and start at 0, unlike the skill's own range, which
    // comes from the members: an AOERange of 2 gives bounds of 0 and 2.
    _AOERangeHandler = RangeHandlerFactory(eRangeType::Donut, 0, data->GetAOERange());
    SetupEffect(party);
}
