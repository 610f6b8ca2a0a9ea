// The turn handler's second half: it settles an action completely, and notes each outcome for the animation.
#include "Classes/BattleSystem/BattleTurnHandler.h"

#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/SkillNames.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Library/QVLib/Random.h"

#include <algorithm>

using enum eAnimationParam;

namespace
{

// As a factor this leaves damage unchanged; SettleDamage also compares with it to tell whether a
// physical hit was reduced.
constexpr float FULL_DAMAGE = 1.0f;

// The cast drops any fraction, so a power below 1 becomes 0. IsPurely compares these whole
// numbers, which means such a rest does not make an attack mixed.
int GetPhysicalPower(const cBattleCharacter& actor, const cActiveSkill& skill)
{
    const auto data = skill.GetActiveSkillData();
    return static_cast<int>(
        Equations().PhysicalPower(actor.GetStr(), data->GetSTR(), data->GetSTRLevel(), skill.GetLevel()));
}

int GetMagicalPower(const cBattleCharacter& actor, const cActiveSkill& skill)
{
    const auto data = skill.GetActiveSkillData();
    return static_cast<int>(
        Equations().MagicalPower(actor.GetMag(), data->GetMAG(), data->GetMAGLevel(), skill.GetLevel()));
}

int GetHealingPower(const cBattleCharacter& actor, const cActiveSkill& skill)
{
    const auto data = skill.GetActiveSkillData();
    return static_cast<int>(
        Equations().MentalPower(actor.GetMen(), data->GetMEN(), data->GetMENLevel(), skill.GetLevel()));
}

bool IsHealing(const cActiveSkill& skill)
{
    return skill.GetActiveSkillData()->GetHitType() == eActiveSkillHitType::Life;
}

// A range check, so it depends on Physical being the first and Life the last of the hit types in
// the enum. A new type placed outside that range would be refused by SettleAction.
bool HasKnownHitType(const cActiveSkill& skill)
{
    const eActiveSkillHitType type = skill.GetActiveSkillData()->GetHitType();
    return type >= eActiveSkillHitType::Physical && type <= eActiveSkillHitType::Life;
}

/// Blocks and reflection go by the powers themselves, so a mixed attack passes both.
bool IsPurely(int power, int otherPower)
{
    return power > 0 && otherPower == 0;
}

/// The units that are still in the battle, in the order of their IDs in the list.
QVLib::cVector<std::shared_ptr<cBattleCharacter>> FindCharacters(const QVLib::cVector<unsigned>& ids)
{
    QVLib::cVector<std::shared_ptr<cBattleCharacter>> characters;
    for (const unsigned id : ids)
    {
        if (const auto character = BattleCharacters().FindBattleCharacter(id))
            characters.push_back(character);
    }
    return characters;
}

QVLib::cVector<std::shared_ptr<cBattleCharacter>> FindTargets(const cActiveSkill& skill)
{
    return FindCharacters(BattleCharacters().GetSkillTargetingBattleCharacter(skill.GetActiveSkillID()));
}

// A unit may lack a passive skill, and a skill may lack an effect or its data, so each link is
// checked before the next is followed.
QVLib::cBasicString GetPassiveTriggerPath(const cBattleCharacter& character)
{
    const auto skill = character.GetPassiveSkill();
    const auto effect = skill ? skill->GetSkillEffect() : nullptr;
    const auto data = effect ? effect->GetSkillEffectData() : nullptr;
    return data ? data->GetTriggerPath() : "";
}

// The three pushes belong together: each call adds one entry for the ID, the HP change and the
// critical flag, so that entries at the same position describe the same receiver. Healing passes a
// positive change, damage a negative one.
void NoteReceiver(cBattleAnimationHandler& animation, const cBattleCharacter& receiver, bool isHealing, int hpChange,
                  bool isCritical)
{
    animation.SetStateParamI(ANIM_ATTACK_RECEIVER, First, isHealing);
    animation.PushStateParamI(ANIM_ATTACK_RECEIVER, First, receiver.GetBattleCharacterID());
    animation.PushStateParamI(ANIM_ATTACK_RECEIVER, Second, hpChange);
    animation.PushStateParamI(ANIM_ATTACK_RECEIVER, Third, isCritical);
}

}

// The skill is checked before AP is paid, so a refused action costs nothing and leaves no notes
// for the animation. Once AP is paid the action counts as done, even if every target evades, and
// the CT cost is taken at the end in either case.
bool cBattleTurnHandler::SettleAction(const SkillPtr& skill)
{
    if (!skill || !HasKnownHitType(*skill))
        return false;
    const auto data = skill->GetActiveSkillData();
    if (!_Host->CostAP(data->GetAPCost()))
        return false;

    Animation().SetStateParamI(ANIM_ATTACK_CASTER, First, GetHostID());
    Animation().SetStateParamI(ANIM_ATTACK_CASTER, Second, skill->GetActiveSkillID());
    Animation().SetStateParamS(ANIM_ATTACK_RECEIVER, First, data->GetHitEffectPath());
    Animation().SetStateParamS(ANIM_ATTACK_RECEIVER, Second, data->GetHitEffectSoundPath());

    // This comes before the settlement because the steps there cast statuses through the same
    // status manager.
    ActivateSkillEffect(skill);
    if (IsHealing(*skill))
        SettleHealing(skill);
    else
        SettleAttack(skill);
    _Host->CostCT(data->GetCTCost());
    return true;
}

void cBattleTurnHandler::ActivateSkillEffect(const SkillPtr& skill)
{
    _BattleSystem->GetBattleStatusManager()->AddStatusCaster(skill->GetSkillEffect(), _Host, false, true);
}

// Runs one attack from start to end. _DamageTable and _ReflectedTotal collect the outcome of all
// targets for the steps after the loop, so both must start empty, or the last attack's damage
// would be absorbed and reflected again. Ignore and lock-on are cast before the loop because
// AttackTarget and HandleHit read their flags.
void cBattleTurnHandler::SettleAttack(const SkillPtr& skill)
{
    _DamageTable.clear();
    _ReflectedTotal = 0;
    HandleIgnoreStatus();
    HandleLockOn();

    const int physicalPower = GetPhysicalPower(*_Host, *skill);
    const int magicalPower = GetMagicalPower(*_Host, *skill);
    for (const CharacterPtr& target : FindTargets(*skill))
        AttackTarget(skill, target, physicalPower, magicalPower);

    // The order decides who survives. Absorbing comes before reflection: an actor with 10 HP who
    // absorbs 30 and takes back 25 ends at 15, while the reverse order would bring it to 0 first.
    // Corpses are counted after HandleFallen, when units that held on are above 0 again, and
    // statuses come last so that they pass over the fallen.
    HandleAbsorbHPAttack();
    HandleReflectDamage();
    HandleFallen();
    HandleAbsorbCorpseAttack();
    HandleStatus(skill);
}

// Healing makes no hit or critical roll and leaves the damage table alone. A negative power is
// raised to 0 so that it cannot take HP away.
void cBattleTurnHandler::SettleHealing(const SkillPtr& skill)
{
    const int power = std::max(GetHealingPower(*_Host, *skill), 0);
    for (const CharacterPtr& target : FindTargets(*skill))
        NoteReceiver(Animation(), *target, true, target->HealHP(power), false);
    HandleStatus(skill);
}

// The cast only gives the status a chance to apply; the flag read afterwards tells whether it did.
bool cBattleTurnHandler::HandleIgnoreStatus()
{
    CastOnSelf(SKILL_NAME_IGNORE, _Host);
    return _Host->IsIgnore();
}

bool cBattleTurnHandler::HandleLockOn()
{
    CastOnSelf(SKILL_NAME_LOCK_ON, _Host);
    return _Host->IsLockOn();
}

// An evaded attack ends here without waking the target's AI, while a blocked one still turns it
// on.
void cBattleTurnHandler::AttackTarget(const SkillPtr& skill, const CharacterPtr& target, int physicalPower,
                                      int magicalPower)
{
    if (!HandleHit(skill, target->GetBattleCharacterID()))
        return;
    target->TurnOnAI();

    // The block statuses are cast only when needed, and the flags are read after that. An actor
    // that ignores defences gives the target no such cast.
    if (!_Host->IsIgnore() && IsPurely(physicalPower, magicalPower))
        CastOnSelf(SKILL_NAME_PHY_BLOCK, target);
    if (!_Host->IsIgnore() && IsPurely(magicalPower, physicalPower))
        CastOnSelf(SKILL_NAME_MAG_BLOCK, target);

    // A blocked target gets no entry in _DamageTable, so it adds nothing to the absorbed HP and is
    // not looked at by HandleFallen.
    if (!target->IsPhysicalBlock() && !target->IsMagicalBlock())
        SettleDamage(skill, target, physicalPower, magicalPower);
}

bool cBattleTurnHandler::HandleHit(const SkillPtr& skill, unsigned targetID)
{
    // Lock-on skips the roll altogether. Otherwise a rate of 0.72 lets a roll of 0.5 hit and a
    // roll of 0.8 miss.
    if (_Host->IsLockOn() || QVLib::RandomCanonical() <= ComputeHitRate(skill, targetID))
        return true;
    Animation().PushStateParamI(ANIM_ATTACK_EVADE, First, targetID);
    return false;
}

// Rolls for a critical, works out the damage, applies it and notes it in exactly one of three
// ways. The notes, the reflection and the table all use the HP that DamageHP returns, not the
// computed damage.
void cBattleTurnHandler::SettleDamage(const SkillPtr& skill, const CharacterPtr& target, int physicalPower,
                                      int magicalPower)
{
    const unsigned targetID = target->GetBattleCharacterID();
    const bool isCritical = QVLib::RandomCanonical() <= ComputeCriticalRate(targetID);
    const float physicalFactor = _Host->IsIgnore() ? FULL_DAMAGE : target->GetPhysicalReductionRate();
    const float magicalFactor = _Host->IsIgnore() ? FULL_DAMAGE : target->GetMagicalReductionRate();
    const bool isMainTarget = targetID == BattleCharacters().GetCachedMainTarget();
    // Only the cached main target takes the full area factor; the others take the skill's
    // secondary share.
    const float areaFactor = isMainTarget ? FULL_DAMAGE : skill->GetActiveSkillData()->GetAOESubDamage();

    const int damage = Equations().SkillDamage(physicalPower, magicalPower, target->GetDef(), target->GetMen(),
                                               physicalFactor, magicalFactor, areaFactor, isCritical);
    const int lostHP = target->DamageHP(damage, true);

    // HandleReflect comes first and is called once per hit, since it also adds to _ReflectedTotal.
    // The next case looks at the physical factor alone, so a hit with only its magical part
    // reduced is noted as a plain one.
    if (HandleReflect(target, physicalPower, magicalPower, lostHP))
        Animation().PushDefender(targetID, -lostHP, &cAnimator::PlayReflectSync, GetPassiveTriggerPath(*target));
    else if (physicalFactor < FULL_DAMAGE)
        Animation().PushDefender(targetID, -lostHP, &cAnimator::PlayPartialBlockSync, GetPassiveTriggerPath(*target));
    else
        NoteReceiver(Animation(), *target, false, -lostHP, isCritical);

    // One entry per unit, so that HandleFallen does not cast for it twice and it is not counted as
    // two corpses.
    if (std::ranges::count(_DamageTable, targetID, &sDamage::TargetID) == 0)
        _DamageTable.push_back({targetID, lostHP});
}

// Only purely physical hits are reflected. The share is collected instead of dealt at once, so the
// actor takes it in one blow after all targets. The rate is capped at 1: 75 lost HP at 0.5 add 37,
// and at 1.5 they add 75, not 112.
bool cBattleTurnHandler::HandleReflect(const CharacterPtr& target, int physicalPower, int magicalPower, int lostHP)
{
    if (_Host->IsIgnore() || !IsPurely(physicalPower, magicalPower) || target->GetReflectRate() <= 0)
        return false;
    _ReflectedTotal += static_cast<int>(static_cast<float>(lostHP) * std::min(target->GetReflectRate(), 1.0f));
    return true;
}

// The absorbed share is taken from the sum over all targets, and any share above zero heals at
// least 1: 9 lost HP at a rate of 0.1 give 0.9, which the cast makes 0 and the maximum makes 1.
void cBattleTurnHandler::HandleAbsorbHPAttack()
{
    CastOnSelf(SKILL_NAME_ABSORB_HP, _Host);

    int totalDamage = 0;
    for (const sDamage& damage : _DamageTable)
        totalDamage += damage.LostHP;
    const float absorbed = static_cast<float>(totalDamage) * _Host->GetAbsorbHPRate();
    if (absorbed > 0)
        Animation().SetStateParamI(ANIM_ATTACK_ABSORB_HP, Second,
                                   _Host->HealHP(std::max(static_cast<int>(absorbed), 1)));
}

// The note holds the whole reflected total, even if the actor has less HP to lose. HandleHP
// follows at once so that the actor can hold on before the corpse step asks whether it is alive.
void cBattleTurnHandler::HandleReflectDamage()
{
    if (_ReflectedTotal <= 0)
        return;
    Animation().SetStateParamI(ANIM_ATTACK_REFLECT, First, GetHostID());
    Animation().SetStateParamI(ANIM_ATTACK_REFLECT, Second, -_ReflectedTotal);
    _Host->DamageHP(_ReflectedTotal, true);
    HandleHP(_Host);
}

void cBattleTurnHandler::HandleFallen()
{
    for (const CharacterPtr& character : FindDamagedCharacters())
    {
        // The reflection has already given the actor its one chance to hold on.
        if (character != _Host || _ReflectedTotal <= 0)
            HandleHP(character);
    }
}

// Acts only on a unit at exactly 0 HP. The cast may bring it back, so HP is read again afterwards
// and that second value is noted. The actor has a single set of parameters, while the receivers
// are pushed one after another.
void cBattleTurnHandler::HandleHP(const CharacterPtr& character)
{
    if (character->GetHP() != 0)
        return;
    CastOnSelf(SKILL_NAME_GUTS, character);

    // A unit that held on has had its effect path noted by the caster.
    const int hp = character->GetHP();
    if (character == _Host)
    {
        Animation().SetStateParamI(ANIM_ATTACK_HOST_HP, First, GetHostID());
        Animation().SetStateParamI(ANIM_ATTACK_HOST_HP, Second, hp);
        if (hp == 0)
            Animation().SetStateParamS(ANIM_ATTACK_HOST_HP, First, "");
        return;
    }
    Animation().PushStateParamI(ANIM_ATTACK_RECEIVER_HP, First, character->GetBattleCharacterID());
    Animation().PushStateParamI(ANIM_ATTACK_RECEIVER_HP, Second, hp);
    // A unit that stayed at 0 gets its string entry here, which keeps the strings in step with the
    // IDs and HP values pushed above.
    if (hp == 0)
        Animation().PushStateParamS(ANIM_ATTACK_RECEIVER_HP, First, "");
}

void cBattleTurnHandler::HandleAbsorbCorpseAttack()
{
    const auto corpseCount = std::ranges::count(FindDamagedCharacters(), 0, &cBattleCharacter::GetHP);
    if (_Host->GetHP() <= 0 || corpseCount == 0)
        return;

    CastOnSelf(SKILL_NAME_ABSORB_CORPSE, _Host);
    if (const float share = _Host->GetAbsorbCorpseRate(); share > 0)
        Animation().SetStateParamI(ANIM_ATTACK_ABSORB_CORPSE, Second, _Host->HealHPPercent(share * corpseCount));
}

// Who receives the status depends on the effect's own targeting, not on who was hit. A skill
// without an effect or effect data has nothing to cast.
void cBattleTurnHandler::HandleStatus(const SkillPtr& skill)
{
    const auto effect = skill->GetSkillEffect();
    if (!effect || !effect->GetSkillEffectData())
        return;

    const unsigned effectDataID = effect->GetSkillEffectData()->GetSkillEffectDataID();
    auto group = FindCharacters(BattleCharacters().GetEffectTargetingBattleCharacter(effectDataID));
    group.remove_if([](const CharacterPtr& member) { return member->GetHP() <= 0; });
    _BattleSystem->GetBattleStatusManager()->CastTargetingStatusToGroup(_Host, group);
}

float cBattleTurnHandler::ComputeHitRate(const SkillPtr& skill, unsigned targetID) const
{
    const auto target = BattleCharacters().FindBattleCharacter(targetID);
    if (!skill || !target || !_Host)
        return 0;
    return skill->GetActiveSkillData()->GetHitRate() * _Host->GetHitRate() * target->GetEvadeRate();
}

float cBattleTurnHandler::ComputeCriticalRate(unsigned targetID) const
{
    const auto target = BattleCharacters().FindBattleCharacter(targetID);
    if (!target || !_Host)
        return 0;
    return Equations().CriticalRate(_Host->GetTec(), target->GetTec(), _Host->GetCriticalRate());
}

// Changes no unit and casts no status. The damage is that of a main target without a critical,
// with the target's present reduction rates. isHealing is set before the first return, so the
// caller can read it even when the result is 0 for an unknown skill or target.
int cBattleTurnHandler::PreviewPower(unsigned skillID, unsigned targetID, bool& isHealing) const
{
    const auto skill = Skills().FindActiveSkill(skillID);
    const auto target = BattleCharacters().FindBattleCharacter(targetID);
    isHealing = false;
    if (!skill || !target || !_Host)
        return 0;

    isHealing = IsHealing(*skill);
    if (isHealing)
        return GetHealingPower(*_Host, *skill);
    return Equations().SkillDamage(GetPhysicalPower(*_Host, *skill), GetMagicalPower(*_Host, *skill), target->GetDef(),
                                   target->GetMen(), target->GetPhysicalReductionRate(),
                                   target->GetMagicalReductionRate(), FULL_DAMAGE, false);
}

float cBattleTurnHandler::PreviewHitRate(unsigned skillID, unsigned targetID) const
{
    return ComputeHitRate(Skills().FindActiveSkill(skillID), targetID);
}

float cBattleTurnHandler::PreviewCriticalRate(unsigned targetID) const
{
    return ComputeCriticalRate(targetID);
}

// The table keeps IDs, so units that have left the battle since they were hit simply drop out
// here.
QVLib::cVector<cBattleTurnHandler::CharacterPtr> cBattleTurnHandler::FindDamagedCharacters() const
{
    QVLib::cVector<unsigned> ids;
    for (const sDamage& damage : _DamageTable)
        ids.push_back(damage.TargetID);
    return FindCharacters(ids);
}

// Caster and target are the same unit. Nothing is returned, so callers read the unit's flags,
// rates or HP afterwards to see the effect.
void cBattleTurnHandler::CastOnSelf(const char* handlerName, const CharacterPtr& character) const
{
    _BattleSystem->GetBattleStatusManager()->CastStatus(handlerName, character, character);
}

cBattleAnimationHandler& cBattleTurnHandler::Animation() const
{
    return *_BattleSystem->GetAttackAnimationHandler();
}
