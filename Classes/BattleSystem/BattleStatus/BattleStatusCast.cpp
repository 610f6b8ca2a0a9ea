/*
 * Holds skill effects for a host, each with the passes it has left, and hands those whose party
 * target type fits the target to InternalTrigger.
 */
#include "Classes/BattleSystem/BattleStatus/BattleStatusCast.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/SkillEffect.h"

cBattleStatusCast::cBattleStatusCast(cBattleSystem* battle, CharacterPtr host)
    : _BattleSystem(battle), _Host(std::move(host))
{
}

bool cBattleStatusCast::AddSkillEffect(const EffectPtr& effect, int remainingPasses)
{
    if (!effect || !IsValidSkillEffect(effect))
        return false;
    _Effects.push_back({effect, remainingPasses});
    return true;
}

void cBattleStatusCast::RemoveSkillEffect(const EffectPtr& effect)
{
    _Effects.remove_if([&](const sSkillEffectInfo& info) { return info.Effect == effect; });
}

void cBattleStatusCast::UpdateDuration()
{
    // Removal comes before the countdown, or an effect with 2 passes would drop to 1 and go in the
    // same call. An effect added with 3 goes to 2, then to 1, and is removed by the third call.
    // One added with 0 or less is never counted down and stays until RemoveSkillEffect.
    _Effects.remove_if([](const sSkillEffectInfo& info) { return info.RemainingPasses == 1; });
    for (sSkillEffectInfo& info : _Effects)
    {
        if (info.RemainingPasses > 1)
            --info.RemainingPasses;
    }
}

void cBattleStatusCast::Trigger(const CharacterPtr& target, const EffectPtr& effect, bool animate)
{
    if (IsMeantFor(*target, *effect))
        InternalTrigger(target, effect, animate, false);
}

void cBattleStatusCast::TriggerAll(const CharacterPtr& target, bool animate)
{
    // The start and end hooks run even when no effect fits the target.
    OnTriggerAllStart(target, animate);
    for (const sSkillEffectInfo& info : _Effects)
    {
        if (IsMeantFor(*target, *info.Effect))
            InternalTrigger(target, info.Effect, animate, true);
    }
    OnTriggerAllEnd(target, animate);
}

bool cBattleStatusCast::IsMeantFor(const cBattleCharacter& target, const cSkillEffect& effect) const
{
    return IsPartyTargetMatch(effect.GetPartyTargetType(), target.GetParty(), _Host->GetBattleCharacterID(),
                              target.GetBattleCharacterID());
}
