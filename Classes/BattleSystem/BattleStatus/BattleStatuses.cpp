// Every status of the game. A new one is a line in the list below and a line in the factory.
#include "Classes/BattleSystem/BattleStatus/BattleStatus.h"

#include "Classes/BattleSystem/BattleAnimation/StatusAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/Factory.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/SkillNames.h"
#include "Classes/Data/Status.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"

namespace
{

/// Whether a status is good or bad for its bearer. A raise needs an effect of positive power, a drop a negative one.
enum class eKind
{
    // Buff and Debuff take an effect of any power, zero included.
    Buff,
    Debuff,
    // Raise and Drop split the effects of one caster between two statuses by sign.
    Raise,
    Drop
};
using enum eKind;

using Motion = void (cAnimator::*)(bool loop, bool queue, const QVLib::cBasicString& effect);
// A null member pointer, for statuses whose arrival is not shown. It must not reach PlayStatus,
// which calls through the pointer unchecked.
constexpr Motion STILL = nullptr;
constexpr Motion FLINCH = &cAnimator::PlayHit;
constexpr Motion CHEER = &cAnimator::PlayBuff;
constexpr Motion REEL = &cAnimator::PlayShake;

// A status instance may have no effect data, in which case the path is empty and the motion is
// played without a picture.
QVLib::cBasicString GetTriggerPath(const cStatus& status)
{
    const auto data = status.GetSkillEffectData();
    return data ? data->GetTriggerPath() : "";
}

// Plays the motion once, neither looped nor queued. The sound follows from the kind of status and
// not from the motion, so it is heard even when the path is empty.
void PlayStatus(cAnimator& figure, Motion motion, const QVLib::cBasicString& effect, bool isDebuff)
{
    (figure.*motion)(false, false, effect);
    if (isDebuff)
        Sounds().PlayDebuffSFX();
    else
        Sounds().PlayBuffSFX();
}

void NoteArrival(const cBattleStatus& status, Motion motion, const cStatus& instance)
{
    // Quiet statuses stop here, before anything is pushed, so they show neither motion nor sound.
    if (motion == STILL)
        return;
    // Everything is captured by value, because the closure is stored and played after this call,
    // when the instance may already be gone.
    const auto play = [motion, effect = GetTriggerPath(instance), isDebuff = status.IsDebuff()](const auto& figure) {
        PlayStatus(*figure, motion, effect, isDebuff);
    };
    status.GetBattleSystem()->GetAttackAnimationHandler()->PushUnitPlayer(
        ANIM_ATTACK_STATUS, status.GetTarget()->GetBattleCharacterID(), play);
}

// For SKILL_NAME_DEF_MOD, a power of 0.2 fits the raised status and a power of -0.2 the lowered
// one; a power of 0 fits neither. The name compared is that of the caster, which for such pairs is
// not the status's own name.
bool Fits(const cSkillEffect& effect, const char* casterName, eKind kind)
{
    const auto data = effect.GetSkillEffectData();
    if (!data || data->GetHandlerName() != casterName)
        return false;
    if (kind == Raise)
        return effect.GetHitPower() > 0;
    // Reached by all kinds but Raise. Buff and Debuff pass by the first half, and only Drop goes
    // on to test the power.
    return kind != Drop || effect.GetHitPower() < 0;
}

/// A status made by the effects of one caster, which applies its modifiers for as long as each instance lasts.
template <const char* CasterName, eKind Kind, Motion OnArrival, class... Modifiers>
class cStatusOf : public cBattleStatus
{
public:
    using cBattleStatus::cBattleStatus;

    // Decides what RemoveDebuff ends as well as which sound is played, so a lowered attribute can
    // be cured just like an ailment.
    bool IsDebuff() const override { return Kind == Debuff || Kind == Drop; }

private:
    bool IsValidSkillEffect(const EffectPtr& effect) const override { return Fits(*effect, CasterName, Kind); }

    // Runs the modifiers from left to right, once for each instance, so two instances of one
    // status change the unit twice. With no modifiers, as for poison, the fold expands to nothing.
    // The changes are made whether or not the arrival is animated.
    void OnAddStatus(const StatusPtr& status, bool animate) override
    {
        (Modifiers::Apply(*GetTarget(), status->GetHitPower()), ...);
        if (animate)
            NoteArrival(*this, OnArrival, *status);
    }

    // Must mirror OnAddStatus exactly: it passes the same power to the same modifiers, so an
    // instance's power has to stay unchanged while it lasts or the unit would keep a remainder.
    // The parameter goes unused when there are no modifiers, hence the attribute.
    void OnRemoveStatus([[maybe_unused]] const StatusPtr& status) override
    {
        (Modifiers::Undo(*GetTarget(), status->GetHitPower()), ...);
    }
};

using Unit = cBattleCharacter;

/// Changes a rate by the status's power.
template <void (Unit::*Append)(float), void (Unit::*Recover)(float)>
struct sRate
{
    // Append and Recover both get the power with its own sign; taking the change back is left to
    // Recover, so the two must belong to the same rate.
    static void Apply(Unit& unit, float power) { (unit.*Append)(power); }
    static void Undo(Unit& unit, float power) { (unit.*Recover)(power); }
};

/// Lowers a rate by a tenth, whatever the status's power.
template <class Rate>
struct sTenthOff
{
    // A status can combine this with a modifier that does follow its power: cBattleDark with a
    // power of -0.3 passes -0.1 to Tec and -0.3 to Aim.
    static constexpr float CHANGE = -0.1f;
    static void Apply(Unit& unit, float) { Rate::Apply(unit, CHANGE); }
    static void Undo(Unit& unit, float) { Rate::Undo(unit, CHANGE); }
};

/// Holds one of the unit's stops.
template <void (Unit::*Mark)(), void (Unit::*Release)()>
struct sStop
{
    // Each instance marks once when it comes and releases once when it goes, so the calls stay
    // paired even if several instances overlap.
    static void Apply(Unit& unit, float) { (unit.*Mark)(); }
    static void Undo(Unit& unit, float) { (unit.*Release)(); }
};

/// Adds the status's power to a value.
template <class Value, void (Unit::*Modify)(Value)>
struct sSum
{
    // For a whole-number value the cast drops the fraction toward zero: a power of 1.9 adds 1.
    static void Apply(Unit& unit, float power) { (unit.*Modify)(static_cast<Value>(power)); }
    // Truncation is the same on both sides of zero, so undoing 1.9 adds -1 and cancels the 1
    // exactly.
    static void Undo(Unit& unit, float power) { Apply(unit, -power); }
};

using Str = sRate<&Unit::AppendStrRate, &Unit::RecoverStrRate>;
using Def = sRate<&Unit::AppendDefRate, &Unit::RecoverDefRate>;
using Tec = sRate<&Unit::AppendTecRate, &Unit::RecoverTecRate>;
using Mag = sRate<&Unit::AppendMagRate, &Unit::RecoverMagRate>;
using Men = sRate<&Unit::AppendMenRate, &Unit::RecoverMenRate>;
using Pace = sRate<&Unit::AppendCTRate, &Unit::RecoverCTRate>;
using Aim = sRate<&Unit::AppendHitRate, &Unit::RecoverHitRate>;
using Critical = sRate<&Unit::AppendCriticalRate, &Unit::RecoverCriticalRate>;
using Evasion = sRate<&Unit::AppendEvadeRate, &Unit::RecoverEvadeRate>;
using FastCast = sRate<&Unit::AppendFastCastRate, &Unit::RecoverFastCastRate>;
using Armour = sRate<&Unit::AppendPhyicalReductionRate, &Unit::RecoverPhyicalReductionRate>;
using Movement = sSum<int, &Unit::ModifyMovMod>;
using Reflection = sSum<float, &Unit::ModifyReflectRate>;
using NoMove = sStop<&Unit::MarkStopMove, &Unit::ReleaseStopMove>;
using NoCT = sStop<&Unit::MarkStopCTRegen, &Unit::ReleaseStopCTRegen>;
using NoAP = sStop<&Unit::MarkStopAPRegen, &Unit::ReleaseStopAPRegen>;

using cBattleAllAttrModDown = cStatusOf<SKILL_NAME_ALL_ATTR_MOD, Drop, FLINCH, Str, Def, Tec, Mag, Men>;
using cBattleAllAttrModUp = cStatusOf<SKILL_NAME_ALL_ATTR_MOD, Raise, CHEER, Str, Def, Tec, Mag, Men>;
using cBattleCriticalModUp = cStatusOf<SKILL_NAME_CRI_MOD, Raise, CHEER, Critical>;
using cBattleCTRateModDown = cStatusOf<SKILL_NAME_CT_RATE_MOD, Drop, FLINCH, Pace>;
using cBattleCTRateModUp = cStatusOf<SKILL_NAME_CT_RATE_MOD, Raise, STILL, Pace>;
using cBattleDark = cStatusOf<SKILL_NAME_DARK, Debuff, FLINCH, sTenthOff<Tec>, Aim>;
using cBattleDefModDown = cStatusOf<SKILL_NAME_DEF_MOD, Drop, FLINCH, Def>;
using cBattleDefModUp = cStatusOf<SKILL_NAME_DEF_MOD, Raise, CHEER, Def>;
using cBattleDizzy = cStatusOf<SKILL_NAME_DIZZY, Debuff, REEL, NoCT, NoAP>;
using cBattleEvadeModUp = cStatusOf<SKILL_NAME_EVADE_MOD, Raise, STILL, Evasion>;
using cBattleFastCast = cStatusOf<SKILL_NAME_FAST_CAST, Buff, STILL, FastCast>;
using cBattleHitRateModDown = cStatusOf<SKILL_NAME_HIT_RATE_MOD, Drop, FLINCH, Aim>;
using cBattleHitRateModUp = cStatusOf<SKILL_NAME_HIT_RATE_MOD, Raise, CHEER, Aim>;
using cBattleMenModDown = cStatusOf<SKILL_NAME_MEN_MOD, Drop, FLINCH, Men>;
using cBattleMenModUp = cStatusOf<SKILL_NAME_MEN_MOD, Raise, CHEER, Men>;
using cBattleMovModDown = cStatusOf<SKILL_NAME_MOV_MOD, Drop, FLINCH, Movement>;
using cBattleMovModUp = cStatusOf<SKILL_NAME_MOV_MOD, Raise, STILL, Movement>;
using cBattleParalysis = cStatusOf<SKILL_NAME_PARALYSIS, Debuff, REEL, NoCT>;
using cBattlePartialBlock = cStatusOf<SKILL_NAME_PARTIAL_BLOCK, Buff, STILL, Armour>;
using cBattleReflect = cStatusOf<SKILL_NAME_REFLECT, Buff, STILL, Reflection>;
using cBattleStop = cStatusOf<SKILL_NAME_STOP, Debuff, FLINCH, NoMove>;
using cBattleTecModDown = cStatusOf<SKILL_NAME_TEC_MOD, Drop, FLINCH, Tec>;
using cBattleWeak = cStatusOf<SKILL_NAME_WEAK, Debuff, FLINCH, sTenthOff<Men>, Pace>;

/// What has been gathered is settled even when every instance has run out, only without an effect to show.
void NoteSettlement(const cBattleStatus& status, Motion motion, int hpChange)
{
    // The oldest instance lends its picture. The check for emptiness is needed because front() on
    // an empty list is undefined, and a status is settled even after its last instance has gone.
    const QVLib::cBasicString effect = status.IsEmpty() ? "" : GetTriggerPath(*status.GetStatus().front());
    // Copies the path and the amount, which has been settled by now and could not be read from the
    // unit again when the animation plays.
    const auto play = [motion, effect, hpChange, isDebuff = status.IsDebuff()](const auto& figure) {
        PlayStatus(*figure, motion, effect, isDebuff);
        if (isDebuff)
            figure->ShowDebuffNumber(hpChange);
        else
            figure->ShowBuffNumber(hpChange);
    };
    // Goes to the status animation handler, not to the attack handler that NoteArrival uses, as a
    // settlement is not part of an attack.
    status.GetBattleSystem()->GetStatusAnimationHandler()->PushStateParamP(ANIM_STATUS_STATUS, eAnimationParam::First,
                                                                           play);
}

/// Gathers harm at every clock pass and deals it when its bearer's turn starts.
class cBattlePoison : public cStatusOf<SKILL_NAME_POISON, Debuff, FLINCH>
{
    using cStatusOf::cStatusOf;
    // Called for an instance, not for the status as a whole: two instances of power 5 and 3 gather
    // 8 at a pass and 24 over three passes.
    void Update(const StatusPtr& status) override { GetTarget()->AppendPoison(status->GetHitPower()); }
    // SettlePoison is called first, as an argument, so the harm is dealt whether or not there is
    // anything to show. Its result is negated for display: 24 gathered is shown as a change of
    // -24.
    void Settle() override { NoteSettlement(*this, FLINCH, -GetTarget()->SettlePoison()); }
};

/// Gathers healing at every clock pass and gives it when its bearer's turn starts.
class cBattleRegen : public cStatusOf<SKILL_NAME_REGEN, Buff, CHEER>
{
    using cStatusOf::cStatusOf;
    void Update(const StatusPtr& status) override { GetTarget()->AppendRegen(status->GetHitPower()); }
    // Same course as poison, but the amount keeps its sign, so the bearer sees a gain.
    void Settle() override { NoteSettlement(*this, CHEER, GetTarget()->SettleRegen()); }
};

using Statuses = cFactory<cBattleStatus, std::string_view, cBattleSystem*, std::shared_ptr<cBattleCharacter>>;

// Keyed by status name, so one caster name can lead to two entries. The casters' status names and
// the names in saved statuses are looked up here; one without an entry makes the status manager
// skip the effect or the saved status.
constexpr Statuses::sEntry STATUSES[] = {
    Statuses::Entry<cBattleAllAttrModDown>(SKILL_NAME_ALL_ATTR_MOD_DOWN),
    Statuses::Entry<cBattleAllAttrModUp>(SKILL_NAME_ALL_ATTR_MOD_UP),
    Statuses::Entry<cBattleCriticalModUp>(SKILL_NAME_CRI_MOD_UP),
    Statuses::Entry<cBattleCTRateModDown>(SKILL_NAME_CT_RATE_MOD_DOWN),
    Statuses::Entry<cBattleCTRateModUp>(SKILL_NAME_CT_RATE_MOD_UP),
    Statuses::Entry<cBattleDark>(SKILL_NAME_DARK),
    Statuses::Entry<cBattleDefModDown>(SKILL_NAME_DEF_MOD_DOWN),
    Statuses::Entry<cBattleDefModUp>(SKILL_NAME_DEF_MOD_UP),
    Statuses::Entry<cBattleDizzy>(SKILL_NAME_DIZZY),
    Statuses::Entry<cBattleEvadeModUp>(SKILL_NAME_EVADE_MOD_UP),
    Statuses::Entry<cBattleFastCast>(SKILL_NAME_FAST_CAST),
    Statuses::Entry<cBattleHitRateModDown>(SKILL_NAME_HIT_RATE_MOD_DOWN),
    Statuses::Entry<cBattleHitRateModUp>(SKILL_NAME_HIT_RATE_MOD_UP),
    Statuses::Entry<cBattleMenModDown>(SKILL_NAME_MEN_MOD_DOWN),
    Statuses::Entry<cBattleMenModUp>(SKILL_NAME_MEN_MOD_UP),
    Statuses::Entry<cBattleMovModDown>(SKILL_NAME_MOV_MOD_DOWN),
    Statuses::Entry<cBattleMovModUp>(SKILL_NAME_MOV_MOD_UP),
    Statuses::Entry<cBattleParalysis>(SKILL_NAME_PARALYSIS),
    Statuses::Entry<cBattlePartialBlock>(SKILL_NAME_PARTIAL_BLOCK),
    Statuses::Entry<cBattlePoison>(SKILL_NAME_POISON),
    Statuses::Entry<cBattleReflect>(SKILL_NAME_REFLECT),
    Statuses::Entry<cBattleRegen>(SKILL_NAME_REGEN),
    Statuses::Entry<cBattleStop>(SKILL_NAME_STOP),
    Statuses::Entry<cBattleTecModDown>(SKILL_NAME_TEC_MOD_DOWN),
    Statuses::Entry<cBattleWeak>(SKILL_NAME_WEAK),
};

}

// The new status has no instances yet and has not changed the unit; that begins when the status
// manager adds an effect or loads a saved instance.
std::shared_ptr<cBattleStatus> BattleStatusFactory(const QVLib::cBasicString& statusName, cBattleSystem* battle,
                                                   const std::shared_ptr<cBattleCharacter>& target)
{
    return Statuses::Create(STATUSES, statusName, battle, target);
}
