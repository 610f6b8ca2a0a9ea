#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Data/RangeHandler.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillNames.h"

/// One effect at one skill level, never changed once it is made.
class cSkillEffect
{
public:
    cSkillEffect(unsigned effectDataID, int level, eSkillTargetType targetType, float hitRate, float hitRatePerLevel,
                 float hitPower, float hitPowerPerLevel, int aoeRange, int duration, int durationPerLevel,
                 ePartyType hostParty);

    /// Empty when the tables do not define the effect.
    std::shared_ptr<cSkillEffectData> GetSkillEffectData() const { return _Data; }
    int GetLevel() const { return _Level; }
    ePartyTargetType GetPartyTargetType() const { return _PartyTarget; }
    int GetAOERange() const { return _AOERange; }
    std::shared_ptr<cRangeHandler> GetRangeHandler() const { return _RangeHandler; }

    // These three are the values at the effect's level.
    float GetHitRate() const;
    float GetHitPower() const;
    /// In clock passes; a negative duration never ends.
    int GetDuration() const;

private:
    std::shared_ptr<cSkillEffectData> _Data;
    int _Level;
    ePartyTargetType _PartyTarget;
    float _HitRate;
    float _HitRatePerLevel;
    float _HitPower;
    float _HitPowerPerLevel;
    int _AOERange;
    int _Duration;
    int _DurationPerLevel;
    std::shared_ptr<cRangeHandler> _RangeHandler;
};
