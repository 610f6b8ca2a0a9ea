// Every status caster of the game. A new one is a line or a small class below, and a line in the factory.
#include "Classes/BattleSystem/BattleStatus/BattleStatusCast.h"

#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/Factory.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillNames.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Library/QVLib/Random.h"

namespace
{

using Unit = cBattleCharacter;
// The slot under which the casters here write their state parameters.
constexpr eAnimationParam SLOT = eAnimationParam::First;

/// When a caster fires by itself; any caster also fires when the settlement asks for it by name.
enum class eTiming
{
    // Answers no to both IsTargetingStatus and IsImmediateStatus, so the group cast and the entry
    // cast pass it over; CastStatus reaches it by handler name.
    OnRequest,
    // Fired by CastTargetingStatusToGroup, which asks for animation.
    OnTargets,
    // Fired by CastImmediateStatus, which asks for no animation.
    OnEntry,
    // Fired by both routes, so the same effect can arrive once with animation and once without;
    // cSignedCast treats the two differently for a quiet raise.
    OnTargetsAndEntry
};
using enum eTiming;

// Draws a new number at each call. With a hit rate of 0.3, a draw of 0.25 succeeds and a draw of
// 0.31 fails; a draw equal to the rate succeeds.
bool Roll(const cSkillEffect& effect)
{
    return QVLib::RandomCanonical() <= effect.GetHitRate();
}

// Needs an effect that has data. The status manager turns away effects without it before it looks
// for a caster.
QVLib::cBasicString GetTriggerPath(const cSkillEffect& effect)
{
    return effect.GetSkillEffectData()->GetTriggerPath();
}

/// Rolls for each effect that meets a suitable target, and applies those that succeed.
class cRollingCast : public cBattleStatusCast
{
public:
    using cBattleStatusCast::cBattleStatusCast;

protected:
    // The arguments of one firing, bundled for Apply. Target and Effect are references to the
    // caller's pointers, so a cast must not be kept beyond the call; whatever is played later has
    // to copy what it needs, as the purify caster does with its path.
    struct sCast
    {
        const CharacterPtr& Target;
        const EffectPtr& Effect;
        bool Animate;
        bool IsBatched;
    };

    // Dereferences the attack animation handler unchecked, so the battle system must have one
    // whenever a caster writes a parameter.
    cBattleAnimationHandler& Animation() const { return *GetBattleSystem()->GetAttackAnimationHandler(); }

    // Passes the status name on its own, since it can differ from the effect's handler name: an
    // effect handled as SKILL_NAME_DEF_MOD becomes SKILL_NAME_DEF_MOD_UP or
    // SKILL_NAME_DEF_MOD_DOWN. The name must not be null.
    void AddStatus(const sCast& cast, const char* statusName) const
    {
        GetBattleSystem()->GetBattleStatusManager()->AddStatus(cast.Effect, cast.Target, cast.Animate, statusName);
    }

    // Writes the unit and the picture under one parameter name and slot, the first as an integer
    // and the second as a string. A reader needs both to know whose picture to show.
    void NoteTrigger(const char* parameter, unsigned unitID, const QVLib::cBasicString& triggerPath) const
    {
        Animation().SetStateParamI(parameter, SLOT, unitID);
        Animation().SetStateParamS(parameter, SLOT, triggerPath);
    }

private:
    /// An unsuitable target costs no random draw.
    virtual bool Suits(const Unit&) const { return true; }
    // Called only once the target suits and the roll has succeeded, so an override need not test
    // either again.
    virtual void Apply(const sCast& cast) = 0;

    // Final, so that derived casters change only the test and the result, while the order of test,
    // roll and application stays the same for all of them. Target and effect must not be null.
    void InternalTrigger(const CharacterPtr& target, const EffectPtr& effect, bool animate, bool isBatched) final
    {
        // The test stands first because && stops there: a change of order would use up a random
        // number for each unsuitable target and shift all later draws.
        if (Suits(*target) && Roll(*effect))
            Apply({target, effect, animate, isBatched});
    }
};

/// The caster of one handler name.
template <const char* Name, eTiming Timing = OnRequest>
class cCastOf : public cRollingCast
{
public:
    // The factory table at the end of the file lists classes without names beside them; the class
    // carries its own name here.
    static constexpr const char* KEY = Name;

    using cRollingCast::cRollingCast;

    // Timing is a template argument, so the answer is fixed for the class and does not depend on
    // the effects held.
    bool IsTargetingStatus() const final { return Timing == OnTargets || Timing == OnTargetsAndEntry; }
    bool IsImmediateStatus() const final { return Timing == OnEntry || Timing == OnTargetsAndEntry; }

private:
    // Compares with the handler name, not with the name of a resulting status. A caster that adds
    // SKILL_NAME_DEF_MOD_UP still accepts only effects handled as SKILL_NAME_DEF_MOD. An effect
    // without data is refused.
    bool IsValidSkillEffect(const EffectPtr& effect) const final
    {
        const auto data = effect->GetSkillEffectData();
        return data && data->GetHandlerName() == Name;
    }
};

/// Adds the status of its own name.
template <const char* Name, eTiming Timing>
class cPlainCast : public cCastOf<Name, Timing>
{
    using cCastOf<Name, Timing>::cCastOf;
    // Handler name and status name are the same here, so each name used with this template also
    // needs a line in the status factory. The explicit this-> is required because the base class
    // depends on the template arguments.
    void Apply(const cRollingCast::sCast& cast) override { this->AddStatus(cast, Name); }
};

// Marks a side on which nothing is added. It is a null pointer and must be caught before
// AddStatus, which takes a name; an empty name would not do instead, as the status manager reads
// that as the effect's handler name.
constexpr const char* NO_STATUS = nullptr;
/// A raise that has no animation, and so is never handed out in the course of an attack.
constexpr bool QUIET_RAISE = true;

/// Adds one of two statuses, by the sign of the effect's power.
template <const char* Name, eTiming Timing, const char* Raise, const char* Drop, bool IsRaiseQuiet = false>
class cSignedCast : public cCastOf<Name, Timing>
{
    using cCastOf<Name, Timing>::cCastOf;

    // With a quiet raise, a power of 0.2 gives no status when animated and Raise when not. A power
    // of -0.2 gives Drop in both cases, and a power of 0 gives nothing. Where Raise or Drop is
    // itself NO_STATUS, that sign has no result, as with a positive power in cBattleTecModCast.
    static const char* ChooseStatus(float power, bool animate)
    {
        // Casting to a group asks for animation and casting on entry does not, so a quiet raise
        // that is bound to both takes hold only on entry.
        if (power > 0)
            return IsRaiseQuiet && animate ? NO_STATUS : Raise;
        return power < 0 ? Drop : NO_STATUS;
    }

    // The roll is already spent when the status is chosen, so an effect that ends in no status has
    // still used a random number.
    void Apply(const cRollingCast::sCast& cast) override
    {
        if (const char* status = ChooseStatus(cast.Effect->GetHitPower(), cast.Animate))
            this->AddStatus(cast, status);
    }
};

/// Readies the actor for the attack that it is about to make.
template <const char* Name, bool (Unit::*IsMarked)() const, void (Unit::*Mark)(), const char* Parameter>
class cPreparationCast : public cCastOf<Name>
{
    using cCastOf<Name>::cCastOf;
    // Asked again for each effect, so once one effect has marked the unit, the others no longer
    // suit it and neither roll nor write a picture.
    bool Suits(const Unit& target) const override { return !(target.*IsMarked)(); }

    // Adds nothing to the status manager: the mark lives on the unit itself, and clearing it is
    // not the caster's work.
    void Apply(const cRollingCast::sCast& cast) override
    {
        (*cast.Target.*Mark)();
        this->NoteTrigger(Parameter, cast.Target->GetBattleCharacterID(), GetTriggerPath(*cast.Effect));
    }
};

/// Lets a unit stop the hit that is coming.
template <const char* Name, bool (Unit::*IsMarked)() const, void (Unit::*Mark)(),
          cBattleAnimationHandler::Defence PlayBlock>
class cBlockCast : public cCastOf<Name>
{
    using cCastOf<Name>::cCastOf;
    // A unit that already has the mark is passed over, so a second block effect does not push a
    // second defender animation for it.
    bool Suits(const Unit& target) const override { return !(target.*IsMarked)(); }

    void Apply(const cRollingCast::sCast& cast) override
    {
        (*cast.Target.*Mark)();
        // Hands over which animator method is to show the block, together with the unit and the
        // picture, and does not play it here.
        this->Animation().PushDefender(cast.Target->GetBattleCharacterID(), 0, PlayBlock, GetTriggerPath(*cast.Effect));
    }
};

/// Raises a share that the actor absorbs. Of several effects fired together, only the first with a picture is shown.
template <const char* Name, void (Unit::*AppendShare)(float), const char* Parameter>
class cAbsorbCast : public cCastOf<Name>
{
    using cCastOf<Name>::cCastOf;

    // The share grows with each effect that succeeds, whatever becomes of its picture. If effects
    // of power 0.1 and 0.2 both succeed in one batch, both amounts are appended, but only the path
    // of the first that has one is kept.
    void Apply(const cRollingCast::sCast& cast) override
    {
        (*cast.Target.*AppendShare)(cast.Effect->GetHitPower());
        // A single effect writes its picture at once, even an empty path. In a batch the path is
        // held back until OnTriggerAllEnd, since later effects would otherwise write to the same
        // slot.
        if (!cast.IsBatched)
            SetTriggerAnimation(cast.Target->GetBattleCharacterID(), GetTriggerPath(*cast.Effect));
        else if (_PendingTriggerPath.empty())
            _PendingTriggerPath = GetTriggerPath(*cast.Effect);
    }

    // OnTriggerAllEnd leaves the path in place, so without this the picture of an earlier batch
    // would show again when no effect of the new one succeeds.
    void OnTriggerAllStart(const std::shared_ptr<Unit>&, bool) override { _PendingTriggerPath.clear(); }

    // Writes nothing when no effect succeeded or none that did had a picture.
    void OnTriggerAllEnd(const std::shared_ptr<Unit>& target, bool) override
    {
        if (!_PendingTriggerPath.empty())
            SetTriggerAnimation(target->GetBattleCharacterID(), _PendingTriggerPath);
    }

    void SetTriggerAnimation(unsigned unitID, const QVLib::cBasicString& triggerPath)
    {
        this->NoteTrigger(Parameter, unitID, triggerPath);
    }

    // Meaningful only between the start and the end of one batch. Empty means that no picture has
    // been found yet.
    QVLib::cBasicString _PendingTriggerPath;
};

/// Wards off the next debuff, if its roll succeeds twice.
class cBattleDebuffProofCast : public cCastOf<SKILL_NAME_DEBUFF_PROOF>
{
    using cCastOf::cCastOf;

    // InternalTrigger has rolled once before this point and the roll here is independent of it, so
    // a hit rate of 0.5 marks the unit in about one case in four.
    void Apply(const sCast& cast) override
    {
        if (Roll(*cast.Effect))
            cast.Target->MarkDebuffProof();
    }
};

/// Keeps a felled unit standing with 1 HP.
class cBattleGutsCast : public cCastOf<SKILL_NAME_GUTS>
{
    using cCastOf::cCastOf;
    // The caster must be fired after the damage has been taken from the HP; before that the unit
    // still has HP left and does not suit.
    bool Suits(const Unit& target) const override { return target.GetHP() <= 0; }

    void Apply(const sCast& cast) override
    {
        cast.Target->HealHP(1);
        // The attack's host has a parameter of its own, which is set. Any other unit counts as a
        // receiver, and its picture is pushed to the receivers' parameter.
        if (cast.Target->GetBattleCharacterID() == GetBattleSystem()->GetBattleManager()->GetHostBattleCharacterID())
            Animation().SetStateParamS(ANIM_ATTACK_HOST_HP, SLOT, GetTriggerPath(*cast.Effect));
        else
            Animation().PushStateParamS(ANIM_ATTACK_RECEIVER_HP, SLOT, GetTriggerPath(*cast.Effect));
    }
};

/// Ends every debuff of the target.
class cBattlePurifyCast : public cCastOf<SKILL_NAME_PURIFY, OnTargets>
{
    using cCastOf::cCastOf;

    void Apply(const sCast& cast) override
    {
        const unsigned targetID = cast.Target->GetBattleCharacterID();
        // Goes by each status's own IsDebuff, so lowered attributes such as
        // SKILL_NAME_DEF_MOD_DOWN end as well as ailments such as poison.
        GetBattleSystem()->GetBattleStatusManager()->RemoveDebuff(targetID);
        // Only the picture and sound depend on animation; the debuffs are gone either way.
        if (!cast.Animate)
            return;
        // Copies the path into the closure, because the closure is stored for the animation and
        // the cast's references may not outlive this call.
        const auto play = [effect = GetTriggerPath(*cast.Effect)](const std::shared_ptr<cAnimator>& figure) {
            figure->PlayBuffSync(false, false, effect);
            Sounds().PlayActiveSkillEffectSFX();
        };
        // Uses the parameter that arriving statuses also push to, so the cure is shown among them
        // for the same unit.
        Animation().PushUnitPlayer(ANIM_ATTACK_STATUS, targetID, play);
    }
};

using cBattleDarkCast = cPlainCast<SKILL_NAME_DARK, OnTargets>;
using cBattleDizzyCast = cPlainCast<SKILL_NAME_DIZZY, OnTargets>;
using cBattleFastCastCast = cPlainCast<SKILL_NAME_FAST_CAST, OnRequest>;
using cBattleParalysisCast = cPlainCast<SKILL_NAME_PARALYSIS, OnTargets>;
using cBattlePartialBlockCast = cPlainCast<SKILL_NAME_PARTIAL_BLOCK, OnEntry>;
using cBattlePoisonCast = cPlainCast<SKILL_NAME_POISON, OnTargets>;
using cBattleReflectCast = cPlainCast<SKILL_NAME_REFLECT, OnEntry>;
using cBattleRegenCast = cPlainCast<SKILL_NAME_REGEN, OnTargets>;
using cBattleStopCast = cPlainCast<SKILL_NAME_STOP, OnTargets>;
using cBattleWeakCast = cPlainCast<SKILL_NAME_WEAK, OnTargets>;

using cBattleAllAttrModCast =
    cSignedCast<SKILL_NAME_ALL_ATTR_MOD, OnTargets, SKILL_NAME_ALL_ATTR_MOD_UP, SKILL_NAME_ALL_ATTR_MOD_DOWN>;
using cBattleCriticalModCast = cSignedCast<SKILL_NAME_CRI_MOD, OnEntry, SKILL_NAME_CRI_MOD_UP, NO_STATUS>;
using cBattleCTRateModCast = cSignedCast<SKILL_NAME_CT_RATE_MOD, OnTargetsAndEntry, SKILL_NAME_CT_RATE_MOD_UP,
                                         SKILL_NAME_CT_RATE_MOD_DOWN, QUIET_RAISE>;
using cBattleDefModCast = cSignedCast<SKILL_NAME_DEF_MOD, OnTargets, SKILL_NAME_DEF_MOD_UP, SKILL_NAME_DEF_MOD_DOWN>;
using cBattleEvadeModCast = cSignedCast<SKILL_NAME_EVADE_MOD, OnEntry, SKILL_NAME_EVADE_MOD_UP, NO_STATUS, QUIET_RAISE>;
using cBattleHitRateModCast =
    cSignedCast<SKILL_NAME_HIT_RATE_MOD, OnTargetsAndEntry, SKILL_NAME_HIT_RATE_MOD_UP, SKILL_NAME_HIT_RATE_MOD_DOWN>;
using cBattleMenModCast = cSignedCast<SKILL_NAME_MEN_MOD, OnTargets, SKILL_NAME_MEN_MOD_UP, SKILL_NAME_MEN_MOD_DOWN>;
using cBattleMovModCast =
    cSignedCast<SKILL_NAME_MOV_MOD, OnTargetsAndEntry, SKILL_NAME_MOV_MOD_UP, SKILL_NAME_MOV_MOD_DOWN, QUIET_RAISE>;
using cBattleTecModCast = cSignedCast<SKILL_NAME_TEC_MOD, OnTargets, NO_STATUS, SKILL_NAME_TEC_MOD_DOWN>;

using cBattleIgnoreCast = cPreparationCast<SKILL_NAME_IGNORE, &Unit::IsIgnore, &Unit::MarkIgnore, ANIM_ATTACK_IGNORE>;
using cBattleLockOnCast = cPreparationCast<SKILL_NAME_LOCK_ON, &Unit::IsLockOn, &Unit::MarkLockOn, ANIM_ATTACK_LOCK_ON>;

using cBattleMagicalBlockCast =
    cBlockCast<SKILL_NAME_MAG_BLOCK, &Unit::IsMagicalBlock, &Unit::MarkMagicalBlock, &cAnimator::PlayMagicalBlockSync>;
using cBattlePhysicalBlockCast = cBlockCast<SKILL_NAME_PHY_BLOCK, &Unit::IsPhysicalBlock, &Unit::MarkPhysicalBlock,
                                            &cAnimator::PlayPhysicalBlockSync>;

using cBattleAbsorbHPCast = cAbsorbCast<SKILL_NAME_ABSORB_HP, &Unit::AppendAbsorbHPRate, ANIM_ATTACK_ABSORB_HP>;
using cBattleAbsorbCorpseCast =
    cAbsorbCast<SKILL_NAME_ABSORB_CORPSE, &Unit::AppendAbsorbCorpseRate, ANIM_ATTACK_ABSORB_CORPSE>;

using Casters = cFactory<cBattleStatusCast, std::string_view, cBattleSystem*, std::shared_ptr<Unit>>;

// A caster class that is missing from this list cannot be created by name, and the status manager
// then drops its effects without notice. The position in the list carries no meaning for the
// casters.
constexpr auto CASTERS =
    Casters::Table<cBattleAbsorbHPCast, cBattleAbsorbCorpseCast, cBattleAllAttrModCast, cBattleCriticalModCast,
                   cBattleCTRateModCast, cBattleDarkCast, cBattleDebuffProofCast, cBattleDefModCast, cBattleDizzyCast,
                   cBattleEvadeModCast, cBattleFastCastCast, cBattleGutsCast, cBattleHitRateModCast, cBattleIgnoreCast,
                   cBattleLockOnCast, cBattleMagicalBlockCast, cBattleMenModCast, cBattleMovModCast,
                   cBattleParalysisCast, cBattlePartialBlockCast, cBattlePhysicalBlockCast, cBattlePoisonCast,
                   cBattlePurifyCast, cBattleReflectCast, cBattleRegenCast, cBattleStopCast, cBattleTecModCast,
                   cBattleWeakCast>();

}

// The result is a new caster that holds no effects yet; AddStatusCaster either fires an effect
// through it or stores one in it.
std::shared_ptr<cBattleStatusCast> BattleStatusCastFactory(const QVLib::cBasicString& handlerName,
                                                           cBattleSystem* battle,
                                                           const std::shared_ptr<cBattleCharacter>& host)
{
    return Casters::Create(CASTERS, handlerName, battle, host);
}
