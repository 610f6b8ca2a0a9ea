/*
 * Turns the stored parameters of one attack into a chain of six steps: ignore, lock-on, cast,
 * settled hit, statuses and info refresh. The constructor queues the steps, and a step hands over
 * by calling Step(), either at once when there is nothing to wait for or from a callback when an
 * animation ends. During the cast, markers in the caster's animation set off the reactions of
 * receivers, defenders and evaders. The settled hit runs two strands side by side, the host's
 * stages and the receivers' outcomes, which meet in EndHitStep() through a shared flag and
 * counter.
 */
#include "Classes/BattleSystem/BattleAnimation/AttackAnimationHandler.h"

#include "Classes/BattleSystem/BattleAnimation/FigureEvents.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"

#include <utility>

using enum eAnimationParam;

namespace
{

void ShowWhiteLayer(bool isShow)
{
    QVLib::cSingleton<cGameSystem>::Instance()->SetIsShowWhiteLayer(isShow);
}

}

cAttackAnimationHandler::cAttackAnimationHandler(cBattleSystem* battle) : cBattleAnimationHandler(battle)
{
    // The order of these calls is the playing order, since each one appends its step to the end of
    // the list.
    SetUpIgnore();
    SetUpLockOn();
    SetUpCastSkill();
    SetUpSettleHit();
    SetUpStatus();
    SetUpUpdateInfo();
}

void cAttackAnimationHandler::SetUpIgnore()
{
    PushAnimationStep([this] { PlayPreparation(ANIM_ATTACK_IGNORE, [] { Sounds().PlayIgnoreSFX(); }); });
}

void cAttackAnimationHandler::SetUpLockOn()
{
    PushAnimationStep([this] { PlayPreparation(ANIM_ATTACK_LOCK_ON, [] { Sounds().PlayLockOnSFX(); }); });
}

void cAttackAnimationHandler::SetUpCastSkill()
{
    PushAnimationStep([this] { CastSkill(); });
}

void cAttackAnimationHandler::SetUpSettleHit()
{
    PushAnimationStep([this] {
        // Flag and counter start out as "nothing running" and must be set before the two handlers
        // change them. The closing EndHitStep() then moves on at once if neither handler has
        // started an animation.
        _IsHostHitDone = true;
        _PendingReceivers = 0;
        HandleHostHit(0);
        HandleReceiverHit();
        EndHitStep();
    });
}

void cAttackAnimationHandler::SetUpStatus()
{
    PushAnimationStep([this] { PlayStatuses(); });
}

void cAttackAnimationHandler::SetUpUpdateInfo()
{
    PushAnimationStep([this] {
        GetBattleSystem()->GetCTBManager()->RefreshBattleCharacterInfo(false);
        GetBattleSystem()->GetBattleUIManager()->RefreshBattleCharacterInfo();
        Step();
    });
}

// Without a figure for the name the step passes silently. Otherwise the end callback is registered
// before the animation starts, so that its end cannot be missed.
void cAttackAnimationHandler::PlayPreparation(const Name& name, void (*playSound)())
{
    const AnimatorPtr figure = FindAnimator(name);
    if (!figure)
        return Step();

    StepAfterAnimation(*figure);
    figure->PlayIdleSync(false, false, GetStringValue(name, First));
    playSound();
}

// Without a caster the receivers' reactions are skipped too, because they hang on markers in the
// caster's animation. With a caster but no skill of that ID, EndCastSkill() still restores the
// idles and takes the step.
void cAttackAnimationHandler::CastSkill()
{
    const AnimatorPtr caster = FindAnimator(ANIM_ATTACK_CASTER);
    if (!caster)
        return Step();

    const unsigned skillID = GetIntValue(ANIM_ATTACK_CASTER, Second);
    const auto skill = Skills().FindActiveSkill(skillID);
    if (!skill)
        return EndCastSkill(*caster);

    // Marker handlers stay registered until they are removed by hand, so the handles are kept.
    // Left in place, they would fire again during the caster's next skill.
    _MarkerHandlers = {
        RegisterHitAnimationEvent([this] { return GetVectorIntValue(ANIM_ATTACK_RECEIVER, First); }, *caster),
        RegisterDarkStartAnimationEvent(*caster), RegisterDarkEndAnimationEvent(*caster),
        RegisterWhiteStartAnimationEvent(*caster), RegisterWhiteEndAnimationEvent(*caster)};
    AfterAnimation(*caster, [this, &figure = *caster] { EndCastSkill(figure); });

    const auto data = skill->GetActiveSkillData();
    caster->PlaySkill(data->GetActiveSkillDataID(), data->GetSkillType(), false, false);
}

void cAttackAnimationHandler::EndCastSkill(cAnimator& caster)
{
    // The exchange empties the member first, so no handle is left to be unregistered a second
    // time. If the skill was not found, the list is already empty and the loop does nothing.
    for (const QVLib::EventHandlerPtr& handler : std::exchange(_MarkerHandlers, {}))
        caster.UnregisterEventHandler(handler);

    // An animation need not close what its markers opened.
    GetBattleSystem()->GetBattleMapManager()->SetSpotlight(false, 0);
    ShowWhiteLayer(false);

    caster.PlayIdle(false);
    // Receivers go back to idle here. Defenders and evaders are not in this list, as their own
    // reactions already ask for an idle.
    for (const int receiverID : GetVectorIntValue(ANIM_ATTACK_RECEIVER, First))
    {
        if (const AnimatorPtr receiver = FindAnimator(receiverID))
            receiver->PlayIdle(false);
    }
    Step();
}

QVLib::EventHandlerPtr cAttackAnimationHandler::RegisterHitAnimationEvent(
    std::function<QVLib::cVector<int>()> getReceivers, cAnimator& caster)
{
    // The receiver list is fetched when the marker fires, not at registration. A skill with two
    // hit markers runs these three handlers twice with the same parameters.
    return AtMarker(caster, ANIMATOR_HIT_EVENT, [this, getReceivers = std::move(getReceivers)] {
        HandleHitAnimation(getReceivers());
        HandleDefendAnimation();
        HandleEvadeAnimation();
    });
}

QVLib::EventHandlerPtr cAttackAnimationHandler::RegisterDarkStartAnimationEvent(cAnimator& caster)
{
    return AtMarker(caster, ANIMATOR_DARK_START_EVENT, [this] {
        GetBattleSystem()->GetBattleMapManager()->SetSpotlight(true, GetIntValue(ANIM_ATTACK_CASTER, Second));
    });
}

QVLib::EventHandlerPtr cAttackAnimationHandler::RegisterDarkEndAnimationEvent(cAnimator& caster)
{
    return AtMarker(caster, ANIMATOR_DARK_END_EVENT,
                    [this] { GetBattleSystem()->GetBattleMapManager()->SetSpotlight(false, 0); });
}

QVLib::EventHandlerPtr cAttackAnimationHandler::RegisterWhiteStartAnimationEvent(cAnimator& caster)
{
    return AtMarker(caster, ANIMATOR_WHITE_START_EVENT, [] { ShowWhiteLayer(true); });
}

QVLib::EventHandlerPtr cAttackAnimationHandler::RegisterWhiteEndAnimationEvent(cAnimator& caster)
{
    return AtMarker(caster, ANIMATOR_WHITE_END_EVENT, [] { ShowWhiteLayer(false); });
}

void cAttackAnimationHandler::HandleHitAnimation(const QVLib::cVector<int>& receiverIDs)
{
    // Sounds once per marker, however many receivers there are.
    Sounds().PlaySFX(GetStringValue(ANIM_ATTACK_RECEIVER, Second));
    // The index moves on even past a receiver without a figure, which keeps the amounts matched:
    // with IDs 4, 9, 7 and no figure for 9, unit 7 still reads entry 2.
    for (std::size_t i = 0; i < receiverIDs.size(); ++i)
    {
        if (const AnimatorPtr receiver = FindAnimator(*receiverIDs[i]))
            PlayReceiverHit(*receiver, i);
    }
}

void cAttackAnimationHandler::PlayReceiverHit(cAnimator& receiver, std::size_t index) const
{
    // One name can carry several values, because ints, strings and lists sit in separate tables.
    // Under the receiver name, the int First is the healing flag, the string First the effect and
    // the int list First the unit IDs.
    const bool isHealing = GetIntValue(ANIM_ATTACK_RECEIVER, First) != 0;
    const QVLib::cBasicString effect = GetStringValue(ANIM_ATTACK_RECEIVER, First);
    if (isHealing)
        receiver.PlayBuff(false, false, effect);
    else
        receiver.PlayHit(false, false, effect);

    // at() gives null past the end of a list. Without an amount the figure reacts but shows no
    // number; without a critical flag the hit counts as ordinary.
    const int* amount = GetVectorIntValue(ANIM_ATTACK_RECEIVER, Second).at(index);
    const int* isCritical = GetVectorIntValue(ANIM_ATTACK_RECEIVER, Third).at(index);
    if (!amount)
        return;
    if (isHealing)
        receiver.ShowBuffNumber(*amount);
    else if (isCritical && *isCritical)
        receiver.ShowCritical(*amount);
    else
        receiver.ShowDebuffNumber(*amount);
}

// A defence or an evasion ends in a looping idle. On the caster that would replace the skill animation, whose end
// the step is waiting for, so a caster caught in its own skill only shows the outcome.

void cAttackAnimationHandler::HandleDefendAnimation()
{
    // The three lists run in parallel, one entry per PushDefender() call. A missing figure or
    // player skips the defender, a missing HP change merely drops the number.
    const auto& defenderIDs = GetVectorIntValue(ANIM_ATTACK_DEFENDER, First);
    for (std::size_t i = 0; i < defenderIDs.size(); ++i)
    {
        const AnimatorPtr defender = FindAnimator(*defenderIDs[i]);
        const Player* playDefence = GetVectorPlayerValue(ANIM_ATTACK_DEFENDER, First).at(i);
        const int* hpChange = GetVectorIntValue(ANIM_ATTACK_DEFENDER, Second).at(i);
        if (!defender || !playDefence)
            continue;
        if (hpChange && *hpChange != 0)
            defender->ShowDebuffNumber(*hpChange);
        if (!IsCaster(*defenderIDs[i]))
            (*playDefence)(defender);
    }
}

void cAttackAnimationHandler::HandleEvadeAnimation()
{
    for (const int evaderID : GetVectorIntValue(ANIM_ATTACK_EVADE, First))
    {
        const AnimatorPtr evader = FindAnimator(evaderID);
        if (!evader)
            continue;
        if (IsCaster(evaderID))
        {
            evader->ShowMiss();
            continue;
        }
        evader->PlayEvade(false, false);
        evader->PlayIdle(true);
    }
}

bool cAttackAnimationHandler::IsCaster(int battleCharacterID) const
{
    return battleCharacterID == GetIntValue(ANIM_ATTACK_CASTER, First);
}

// Plays the next stage that has a figure and lets its end callback search on from the stage after
// it, so the host's animations follow one another. With only stages 1 and 3 named, the call for 0
// skips to 1, the end of 1 skips 2 and plays 3, and the end of 3 calls with 4, which returns at
// once.
void cAttackAnimationHandler::HandleHostHit(std::size_t firstStage)
{
    struct sStage
    {
        const char* Name;
        void (cAttackAnimationHandler::*Play)(const QVLib::cBasicString&, cAnimator&) const;
    };
    static constexpr sStage STAGES[] = {{ANIM_ATTACK_ABSORB_HP, &cAttackAnimationHandler::PlayAbsorption},
                                        {ANIM_ATTACK_REFLECT, &cAttackAnimationHandler::PlayReflectedHit},
                                        {ANIM_ATTACK_HOST_HP, &cAttackAnimationHandler::PlayHostFall},
                                        {ANIM_ATTACK_ABSORB_CORPSE, &cAttackAnimationHandler::PlayAbsorption}};

    if (firstStage >= std::size(STAGES))
        return;
    const sStage& stage = STAGES[firstStage];
    const AnimatorPtr host = FindAnimator(stage.Name);
    if (!host)
        return HandleHostHit(firstStage + 1);

    // Settled before playing and captured, so that the callback does not put a fallen host back to
    // idle.
    const bool staysDown = stage.Play == &cAttackAnimationHandler::PlayHostFall && !HasHostSurvived();
    _IsHostHitDone = false;
    AfterAnimation(*host, [this, &figure = *host, staysDown, firstStage] {
        if (!staysDown)
            figure.PlayIdle(false);
        // Raised before the next stage is looked for, because that call lowers the flag again if
        // it finds one. In the other order EndHitStep() could end the step while a stage is still
        // playing.
        _IsHostHitDone = true;
        HandleHostHit(firstStage + 1);
        EndHitStep();
    });
    (this->*stage.Play)(stage.Name, *host);
}

void cAttackAnimationHandler::PlayAbsorption(const Name& name, cAnimator& host) const
{
    host.PlayBuffSync(false, false, GetStringValue(name, First));
    host.ShowBuffNumber(GetIntValue(name, Second));
    Sounds().PlayActiveSkillEffectSFX();
}

void cAttackAnimationHandler::PlayReflectedHit(const Name& name, cAnimator& host) const
{
    host.PlayHit(false, false, "");
    host.ShowDebuffNumber(GetIntValue(name, Second));
}

void cAttackAnimationHandler::PlayHostFall(const Name& name, cAnimator& host) const
{
    if (HasHostSurvived())
        return host.PlayBuffSync(false, false, GetStringValue(name, First));
    host.PlayDie();
    Sounds().PlayDieSFX();
}

// An unset HP reads as 0 and counts as fallen, so whoever names a host here must store its
// remaining HP as well.
bool cAttackAnimationHandler::HasHostSurvived() const
{
    return GetIntValue(ANIM_ATTACK_HOST_HP, Second) > 0;
}

// The lists need one entry per receiver, so even a fallen unit needs an effect entry, though
// PlayReceiverFall() does not use it. With three IDs and two HP values nothing is played, the
// counter stays 0 and the step depends on the host alone.
void cAttackAnimationHandler::HandleReceiverHit()
{
    const auto& receiverIDs = GetVectorIntValue(ANIM_ATTACK_RECEIVER_HP, First);
    const auto& hpLeft = GetVectorIntValue(ANIM_ATTACK_RECEIVER_HP, Second);
    const auto& gutsEffects = GetVectorStringValue(ANIM_ATTACK_RECEIVER_HP, First);
    if (hpLeft.size() != receiverIDs.size() || gutsEffects.size() != receiverIDs.size())
        return;

    for (std::size_t i = 0; i < receiverIDs.size(); ++i)
    {
        const AnimatorPtr receiver = FindAnimator(*receiverIDs[i]);
        if (!receiver)
            continue;
        const bool hasSurvived = *hpLeft[i] > 0;
        AfterAnimation(*receiver, [this, &figure = *receiver, hasSurvived] {
            if (hasSurvived)
                figure.PlayIdle(false);
            --_PendingReceivers;
            EndHitStep();
        });
        PlayReceiverFall(*receiver, hasSurvived, *gutsEffects[i]);
        ++_PendingReceivers;
    }
}

// The corpse parameter is a single value for the whole action: once it names a unit, any receiver
// that falls is shown as absorbed.
void cAttackAnimationHandler::PlayReceiverFall(cAnimator& receiver, bool hasSurvived,
                                               const QVLib::cBasicString& gutsEffect) const
{
    if (hasSurvived)
    {
        receiver.PlayBuffSync(false, false, gutsEffect);
        Sounds().PlayPassiveSkillEffectSFX();
    }
    else if (GetIntValue(ANIM_ATTACK_ABSORB_CORPSE, First) != 0)
    {
        receiver.PlayDieSync(CORPSE_ABSORBED_EFFECT);
        Sounds().PlayActiveSkillEffectSFX();
    }
    else
    {
        receiver.PlayDie();
        Sounds().PlayDieSFX();
    }
}

// Whichever strand ends last takes the step. With one host stage and two receivers, the receivers
// may bring the counter from 2 to 0 while the flag is still false; the host's end then raises the
// flag and steps.
void cAttackAnimationHandler::EndHitStep()
{
    if (_IsHostHitDone && _PendingReceivers == 0)
        Step();
}

// The bearers play at the same time, and the last one to end takes the step. PushUnitPlayer()
// keeps both lists equally long; if they differ, no status is shown. A player has to start an
// animation that ends, or the counter would not come back to 0.
void cAttackAnimationHandler::PlayStatuses()
{
    const auto& bearerIDs = GetVectorIntValue(ANIM_ATTACK_STATUS, First);
    const auto& players = GetVectorPlayerValue(ANIM_ATTACK_STATUS, First);
    if (players.size() != bearerIDs.size())
        return Step();

    _PendingStatuses = 0;
    for (std::size_t i = 0; i < bearerIDs.size(); ++i)
    {
        const AnimatorPtr bearer = FindAnimator(*bearerIDs[i]);
        if (!bearer)
            continue;
        AfterAnimation(*bearer, [this, &figure = *bearer] {
            figure.PlayIdle(false);
            if (--_PendingStatuses == 0)
                Step();
        });
        (*players[i])(bearer);
        ++_PendingStatuses;
    }
    // No bearer had a figure, so no callback will come to take the step.
    if (_PendingStatuses == 0)
        Step();
}
