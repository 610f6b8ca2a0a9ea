/*
 * Declares the handler that shows an attack as a chain of steps. The SetUp methods queue the steps
 * and the other methods carry them out, while the fields hold what must outlast a single call,
 * because a step goes on in callbacks after its method has returned.
 */
#pragma once

#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Library/QVLib/Event.h"

/// Played on a fallen unit whose body is taken up.
inline constexpr char CORPSE_ABSORBED_EFFECT[] = "Character/speffect_03b/";

/// Shows one settled action: the actor's skill, what it did to each target and to the actor, and its statuses.
class cAttackAnimationHandler : public cBattleAnimationHandler
{
public:
    explicit cAttackAnimationHandler(cBattleSystem* battle);

private:
    void SetUpIgnore();
    void SetUpLockOn();
    void SetUpCastSkill();
    void SetUpSettleHit();
    void SetUpStatus();
    void SetUpUpdateInfo();

    // playSound is a plain function pointer, so a lambda passed here cannot capture anything.
    void PlayPreparation(const Name& name, void (*playSound)());

    void CastSkill();
    void EndCastSkill(cAnimator& caster);
    QVLib::EventHandlerPtr RegisterHitAnimationEvent(std::function<QVLib::cVector<int>()> getReceivers,
                                                     cAnimator& caster);
    QVLib::EventHandlerPtr RegisterDarkStartAnimationEvent(cAnimator& caster);
    QVLib::EventHandlerPtr RegisterDarkEndAnimationEvent(cAnimator& caster);
    QVLib::EventHandlerPtr RegisterWhiteStartAnimationEvent(cAnimator& caster);
    QVLib::EventHandlerPtr RegisterWhiteEndAnimationEvent(cAnimator& caster);
    void HandleHitAnimation(const QVLib::cVector<int>& receiverIDs);
    void PlayReceiverHit(cAnimator& receiver, std::size_t index) const;
    void HandleDefendAnimation();
    void HandleEvadeAnimation();
    bool IsCaster(int battleCharacterID) const;

    // Takes an index into the host's stages; one past the last stage does nothing.
    void HandleHostHit(std::size_t firstStage);
    void PlayAbsorption(const Name& name, cAnimator& host) const;
    void PlayReflectedHit(const Name& name, cAnimator& host) const;
    void PlayHostFall(const Name& name, cAnimator& host) const;
    bool HasHostSurvived() const;
    void HandleReceiverHit();
    void PlayReceiverFall(cAnimator& receiver, bool hasSurvived, const QVLib::cBasicString& gutsEffect) const;
    void EndHitStep();

    void PlayStatuses();

    // False while a host animation is being waited for.
    bool _IsHostHitDone = true;
    // Receivers whose closing animation has not ended yet.
    int _PendingReceivers = 0;
    int _PendingStatuses = 0;
    // Filled by CastSkill() and emptied by EndCastSkill(), so the handles do not outlive the cast.
    QVLib::cVector<QVLib::EventHandlerPtr> _MarkerHandlers;
};
