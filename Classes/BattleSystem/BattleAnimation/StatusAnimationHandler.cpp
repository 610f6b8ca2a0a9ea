/*
 * Plays a unit's statuses one after another, then the effect of its terrain, and finally refreshes
 * the unit information. The statuses form a loop through callbacks: PlayNextStatus() registers
 * itself for the end of the animation it starts, and _StatusIndex remembers the position between
 * calls.
 */
#include "Classes/BattleSystem/BattleAnimation/StatusAnimationHandler.h"

#include "Classes/BattleSystem/BattleAnimation/FigureEvents.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"

using enum eAnimationParam;

cStatusAnimationHandler::cStatusAnimationHandler(cBattleSystem* battle) : cBattleAnimationHandler(battle)
{
    SetUpStatus();
    SetUpTerrain();
    SetUpUpdateInfo();
}

void cStatusAnimationHandler::SetUpStatus()
{
    PushAnimationStep([this] {
        // Must restart at 0 because the same handler can be played again.
        _StatusIndex = 0;
        PlayNextStatus();
    });
}

void cStatusAnimationHandler::SetUpTerrain()
{
    PushAnimationStep([this] { PlayTerrain(); });
}

void cStatusAnimationHandler::SetUpUpdateInfo()
{
    PushAnimationStep([this] {
        GetBattleSystem()->GetCTBManager()->RefreshBattleCharacterInfo(false);
        Step();
    });
}

void cStatusAnimationHandler::PlayNextStatus()
{
    const AnimatorPtr host = FindAnimator(ANIM_STATUS_STATUS);
    if (!host)
        return Step();

    // at() gives null past the last player, which ends the loop. With two players the calls see
    // index 0, 1 and 2; the third returns the host to idle and steps.
    const Player* playStatus = GetVectorPlayerValue(ANIM_STATUS_STATUS, First).at(_StatusIndex);
    if (!playStatus)
    {
        host->PlayIdle(false);
        return Step();
    }
    AfterAnimation(*host, [this] { PlayNextStatus(); });
    (*playStatus)(host);
    ++_StatusIndex;
}

void cStatusAnimationHandler::PlayTerrain()
{
    const AnimatorPtr host = FindAnimator(ANIM_STATUS_TERRAIN);
    if (!host)
        return Step();

    const int hpChange = GetIntValue(ANIM_STATUS_TERRAIN, Second);
    const QVLib::cBasicString effect = GetStringValue(ANIM_STATUS_TERRAIN, First);
    StepAfterAnimation(*host);
    // A change of 0 falls into the healing branch and shows a 0.
    if (hpChange < 0)
    {
        host->PlayHitSync(false, false, effect);
        Sounds().PlayTerrainHurtSFX();
        host->ShowDebuffNumber(hpChange);
    }
    else
    {
        host->PlayBuff(false, false, effect);
        Sounds().PlayHealSFX();
        host->ShowBuffNumber(hpChange);
    }
    // Refreshed while the animation is still running, so the new values appear together with the
    // number.
    GetBattleSystem()->GetCTBManager()->RefreshBattleCharacterInfo(true);
    GetBattleSystem()->GetBattleUIManager()->RefreshBattleCharacterInfo();
}
