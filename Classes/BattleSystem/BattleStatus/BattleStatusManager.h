#pragma once

#include "Classes/BattleSystem/BattleStatus/UnitRegister.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

class cBattleCharacter;
class cBattleStatus;
class cBattleStatusCast;
class cBattleSystem;
class cSkillEffect;

/// The battle's register of the statuses that units bear and of the casters that apply them, by unit and name.
class cBattleStatusManager
{
public:
    using CharacterPtr = std::shared_ptr<cBattleCharacter>;
    using EffectPtr = std::shared_ptr<const cSkillEffect>;

    explicit cBattleStatusManager(cBattleSystem* battle);

    void Load();
    /// An empty status name stands for the effect's handler name.
    void AddStatus(const EffectPtr& effect, const CharacterPtr& target, bool animate,
                   const QVLib::cBasicString& statusName);
    void UpdateStatus();
    void SettleStatus(unsigned battleCharacterID);
    void RemoveDebuff(unsigned battleCharacterID);
    void RemoveStatusTarget(const CharacterPtr& target);
    /// True while more clock passes will end some status.
    bool IsAnyStatusCountingDown() const;

    void AddStatusCaster(const EffectPtr& effect, const CharacterPtr& caster, bool fromPassive, bool fromActiveSkill);
    void RemoveStatusCaster(const CharacterPtr& caster);
    void RemoveStatusCaster(const EffectPtr& effect, const CharacterPtr& caster);
    void CastStatus(const QVLib::cBasicString& handlerName, const CharacterPtr& caster, const CharacterPtr& target);
    void CastTargetingStatusToGroup(const CharacterPtr& caster, const QVLib::cVector<CharacterPtr>& targets);
    void CastImmediateStatus(const CharacterPtr& caster, const CharacterPtr& target);
    void UpdateStatusCastDuration();

private:
    std::shared_ptr<cBattleStatus> FindOrMakeStatus(const QVLib::cBasicString& name, const CharacterPtr& target);
    void KeepGatheredAmounts();
    void EndStatus(const std::shared_ptr<cBattleStatus>& status);
    QVLib::cVector<std::shared_ptr<cBattleStatusCast>> FindCasters(const CharacterPtr& caster) const;

    cBattleSystem* _BattleSystem;
    cUnitRegister<cBattleStatusCast> _Casters;
    cUnitRegister<cBattleStatus> _Statuses;
};
