#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <memory>

class cBattleCharacter;
class cBattleSystem;
class cSkillEffect;

/// The skill effects of one kind that one unit brings to the battle, applied to a target when the battle asks.
class cBattleStatusCast
{
public:
    using CharacterPtr = std::shared_ptr<cBattleCharacter>;
    using EffectPtr = std::shared_ptr<const cSkillEffect>;

    /// As remaining passes: for the rest of the battle.
    static constexpr int PERMANENT = 0;

    cBattleStatusCast(cBattleSystem* battle, CharacterPtr host);
    virtual ~cBattleStatusCast() = default;

    /// Fires on the units that the host's skill effect reaches.
    virtual bool IsTargetingStatus() const = 0;
    /// Fires on the host when it enters the battle.
    virtual bool IsImmediateStatus() const = 0;

    bool AddSkillEffect(const EffectPtr& effect, int remainingPasses);
    void RemoveSkillEffect(const EffectPtr& effect);
    void UpdateDuration();
    /// Applies one effect, which the caster need not hold.
    void Trigger(const CharacterPtr& target, const EffectPtr& effect, bool animate);
    void TriggerAll(const CharacterPtr& target, bool animate);

    bool IsEmpty() const { return _Effects.empty(); }
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }
    CharacterPtr GetHost() const { return _Host; }

private:
    struct sSkillEffectInfo
    {
        EffectPtr Effect;
        int RemainingPasses;
    };

    virtual void InternalTrigger(const CharacterPtr& target, const EffectPtr& effect, bool animate, bool isBatched) = 0;
    virtual void OnTriggerAllStart(const CharacterPtr& /*target*/, bool /*animate*/) {}
    virtual void OnTriggerAllEnd(const CharacterPtr& /*target*/, bool /*animate*/) {}
    virtual bool IsValidSkillEffect(const EffectPtr& effect) const = 0;

    bool IsMeantFor(const cBattleCharacter& target, const cSkillEffect& effect) const;

    cBattleSystem* _BattleSystem;
    CharacterPtr _Host;
    QVLib::cVector<sSkillEffectInfo> _Effects;
};

/// Empty for a name that is not a caster name.
std::shared_ptr<cBattleStatusCast> BattleStatusCastFactory(const QVLib::cBasicString& handlerName,
                                                           cBattleSystem* battle,
                                                           const std::shared_ptr<cBattleCharacter>& host);
