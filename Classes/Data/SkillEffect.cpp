/*
 * Ties an effect's definition to the numbers of one skill level. The constructor looks up the
 * definition, resolves the target relative to the host party and makes the area; the base and
 * per-level values are stored raw and combined by cEquationCenter on each read.
 */
#include "Classes/Data/SkillEffect.h"

#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/SkillEffectDataManager.h"

// The area starts at distance 0, so it includes the centre: a range of 0 covers that cell alone,
// and a range of 1 covers five cells.
cSkillEffect::cSkillEffect(unsigned effectDataID, int level, eSkillTargetType targetType, float hitRate,
                           float hitRatePerLevel, float hitPower, float hitPowerPerLevel, int aoeRange, int duration,
                           int durationPerLevel, ePartyType hostParty)
    : _Data(QVLib::cSingleton<cSkillEffectDataManager>::Instance()->FindSkillEffectData(effectDataID)), _Level(level),
      _PartyTarget(SkillTargetToPartyTarget(targetType, hostParty)), _HitRate(hitRate),
      _HitRatePerLevel(hitRatePerLevel), _HitPower(hitPower), _HitPowerPerLevel(hitPowerPerLevel), _AOERange(aoeRange),
      _Duration(duration), _DurationPerLevel(durationPerLevel),
      _RangeHandler(RangeHandlerFactory(eRangeType::Donut, 0, aoeRange))
{
}

float cSkillEffect::GetHitRate() const
{
    return QVLib::cSingleton<cEquationCenter>::Instance()->LevelRate(_HitRate, _HitRatePerLevel, _Level);
}

float cSkillEffect::GetHitPower() const
{
    return QVLib::cSingleton<cEquationCenter>::Instance()->LevelRate(_HitPower, _HitPowerPerLevel, _Level);
}

// Passes the stored sign on to LevelRate, and a negative result means an effect without end.
int cSkillEffect::GetDuration() const
{
    return QVLib::cSingleton<cEquationCenter>::Instance()->LevelRate(_Duration, _DurationPerLevel, _Level);
}
