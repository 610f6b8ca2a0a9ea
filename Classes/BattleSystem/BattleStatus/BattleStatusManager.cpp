/*
 * Carries effects from the units that bring them to the units that bear them. An effect is first
 * stored in a caster under its unit and handler name; firing the caster may lead back into
 * AddStatus, which makes or extends a status on the target. Clock passes update statuses and run
 * down casters separately, and gathered poison or regeneration is paid out by SettleStatus.
 * Casters are dropped once empty, but an empty status may stay until it is settled.
 */
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatus.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusCast.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillNames.h"
#include "Classes/Data/Status.h"
#include "Classes/Data/StatusManager.h"

namespace
{

/// An active skill's effect is handed out in its own action and goes at the next clock pass.
constexpr int ACTIVE_EFFECT_PASSES = 1;

// Callers must pass this test before GetHandlerName, which reads the data unchecked.
bool IsDefined(const std::shared_ptr<const cSkillEffect>& effect)
{
    return effect && effect->GetSkillEffectData();
}

QVLib::cBasicString GetHandlerName(const cSkillEffect& effect)
{
    return effect.GetSkillEffectData()->GetHandlerName();
}

}

cBattleStatusManager::cBattleStatusManager(cBattleSystem* battle) : _BattleSystem(battle)
{
    // Loading looks up units by ID, so the battle's characters must be in place before this object
    // is built.
    Load();
}

void cBattleStatusManager::Load()
{
    // In the order of their arrival, as they stood before the battle was interrupted.
    auto savedStatuses = QVLib::cSingleton<cStatusManager>::Instance()->FindAllStatus();
    // Sorted by ID, which makes instances join their status in the order in which they were first
    // added.
    std::ranges::sort(savedStatuses, {}, &cStatus::GetStatusID);

    for (const auto& saved : savedStatuses)
    {
        // A saved status is skipped if its host is not in this battle or if the factory does not
        // know its name.
        const auto target = BattleCharacters().FindBattleCharacter(saved->GetHostID());
        if (const auto status = target ? FindOrMakeStatus(saved->GetHandlerName(), target) : nullptr)
            status->LoadStatus(saved);
    }
    KeepGatheredAmounts();
}

// Makes statuses that may hold no instance at all. They are there so that SettleStatus finds
// something to call Settle on, and they are dropped after that.
void cBattleStatusManager::KeepGatheredAmounts()
{
    // Only a status settles what has been gathered, and its last instance may have run out before the save.
    for (const CharacterPtr& character : BattleCharacters().FindAllBattleCharacter())
    {
        if (character->GetPoison() > 0)
            FindOrMakeStatus(SKILL_NAME_POISON, character);
        if (character->GetRegen() > 0)
            FindOrMakeStatus(SKILL_NAME_REGEN, character);
    }
}

// Yields null for a name that the status factory does not know, so callers have to check the
// result.
std::shared_ptr<cBattleStatus> cBattleStatusManager::FindOrMakeStatus(const QVLib::cBasicString& name,
                                                                      const CharacterPtr& target)
{
    return _Statuses.FindOrMake(target->GetBattleCharacterID(), name,
                                [&] { return BattleStatusFactory(name, _BattleSystem, target); });
}

void cBattleStatusManager::AddStatus(const EffectPtr& effect, const CharacterPtr& target, bool animate,
                                     const QVLib::cBasicString& statusName)
{
    if (!IsDefined(effect) || !target)
        return;

    // An effect handled as SKILL_NAME_DEF_MOD can arrive with the status name
    // SKILL_NAME_DEF_MOD_UP; it is then registered under the latter, apart from the lowered form.
    const QVLib::cBasicString name = statusName.empty() ? GetHandlerName(*effect) : statusName;
    // Has to be asked before FindOrMakeStatus, after which the status would be found in any case.
    // A new status can stay empty if it does not take the effect.
    const bool isNew = !_Statuses.Find(target->GetBattleCharacterID(), name);
    const auto status = FindOrMakeStatus(name, target);
    if (!status)
        return;
    status->AddStatus(effect, animate, name);
    // An older one that is empty may still have a gathered amount to settle.
    if (isNew)
        _Statuses.RemoveIfEmpty(status);
}

// Leaves statuses that have just run out in the register, since they may still have an amount to
// pay at the bearer's next settlement.
void cBattleStatusManager::UpdateStatus()
{
    for (const auto& status : _Statuses.GetAll())
        status->UpdateStatus();
}

void cBattleStatusManager::SettleStatus(unsigned battleCharacterID)
{
    for (const auto& status : _Statuses.GetAll(battleCharacterID))
    {
        // Settling must come before the removal. If poison ran out with 12 gathered, its status is
        // empty but still has to deal the 12; removed first, it never would.
        status->Settle();
        _Statuses.RemoveIfEmpty(status);
    }
}

// Ends debuffs at once and without a call to Settle, unlike the regular end of a status.
void cBattleStatusManager::RemoveDebuff(unsigned battleCharacterID)
{
    for (const auto& status : _Statuses.GetAll(battleCharacterID))
    {
        if (status->IsDebuff())
            EndStatus(status);
    }
}

void cBattleStatusManager::RemoveStatusTarget(const CharacterPtr& target)
{
    if (!target)
        return;
    for (const auto& status : _Statuses.GetAll(target->GetBattleCharacterID()))
        EndStatus(status);
}

void cBattleStatusManager::EndStatus(const std::shared_ptr<cBattleStatus>& status)
{
    // The instances are removed first, so that the status can take its changes off the unit;
    // dropping it from the register alone would not do that.
    status->RemoveAllStatus();
    _Statuses.Remove(status);
}

bool cBattleStatusManager::IsAnyStatusCountingDown() const
{
    return std::ranges::any_of(_Statuses.GetAll(), &cBattleStatus::IsCountingDown);
}

// A self-targeted effect of an active skill is fired on the spot and never stored. All others wait
// in the caster: for good if they come from a passive, for one pass otherwise. An unknown handler
// name is ignored.
void cBattleStatusManager::AddStatusCaster(const EffectPtr& effect, const CharacterPtr& caster, bool fromPassive,
                                           bool fromActiveSkill)
{
    if (!IsDefined(effect) || !caster)
        return;

    const QVLib::cBasicString name = GetHandlerName(*effect);
    const auto cast = _Casters.FindOrMake(caster->GetBattleCharacterID(), name,
                                          [&] { return BattleStatusCastFactory(name, _BattleSystem, caster); });
    if (!cast)
        return;

    if (fromActiveSkill && effect->GetPartyTargetType() == ePartyTargetType::Self)
        cast->Trigger(caster, effect, false);
    else
        cast->AddSkillEffect(effect, fromPassive ? cBattleStatusCast::PERMANENT : ACTIVE_EFFECT_PASSES);
    // Needed because a caster made just for the immediate firing, or one that refused the effect,
    // holds nothing.
    _Casters.RemoveIfEmpty(cast);
}

void cBattleStatusManager::RemoveStatusCaster(const CharacterPtr& caster)
{
    for (const auto& cast : FindCasters(caster))
        _Casters.Remove(cast);
}

// Tries all of the unit's casters instead of looking one up by handler name, and drops those that
// this leaves empty.
void cBattleStatusManager::RemoveStatusCaster(const EffectPtr& effect, const CharacterPtr& caster)
{
    for (const auto& cast : FindCasters(caster))
    {
        cast->RemoveSkillEffect(effect);
        _Casters.RemoveIfEmpty(cast);
    }
}

// Fires just the caster of this name, without animation, and does nothing if the unit has none.
// This is the way to casters that have no timing of their own.
void cBattleStatusManager::CastStatus(const QVLib::cBasicString& handlerName, const CharacterPtr& caster,
                                      const CharacterPtr& target)
{
    if (!caster || !target)
        return;
    if (const auto cast = _Casters.Find(caster->GetBattleCharacterID(), handlerName))
        cast->TriggerAll(target, false);
}

// Each caster goes through all the targets before the next caster begins. Animation is on, so
// raises marked as quiet are not handed out here.
void cBattleStatusManager::CastTargetingStatusToGroup(const CharacterPtr& caster,
                                                      const QVLib::cVector<CharacterPtr>& targets)
{
    for (const auto& cast : FindCasters(caster))
    {
        if (!cast->IsTargetingStatus())
            continue;
        for (const CharacterPtr& target : targets)
            cast->TriggerAll(target, true);
    }
}

// Without animation, so quiet raises do take hold here. A null target makes the call do nothing.
void cBattleStatusManager::CastImmediateStatus(const CharacterPtr& caster, const CharacterPtr& target)
{
    for (const auto& cast : FindCasters(caster))
    {
        if (target && cast->IsImmediateStatus())
            cast->TriggerAll(target, false);
    }
}

// An effect stored with one pass goes at the first call after it was stored, and its caster too if
// nothing else is in it. Passive effects are stored as permanent and stay.
void cBattleStatusManager::UpdateStatusCastDuration()
{
    for (const auto& cast : _Casters.GetAll())
    {
        cast->UpdateDuration();
        _Casters.RemoveIfEmpty(cast);
    }
}

// A null caster gives an empty list, so the loops over it need no check of their own.
QVLib::cVector<std::shared_ptr<cBattleStatusCast>> cBattleStatusManager::FindCasters(const CharacterPtr& caster) const
{
    if (!caster)
        return {};
    return _Casters.GetAll(caster->GetBattleCharacterID());
}
