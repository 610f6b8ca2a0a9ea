/*
 * Plays the attack animation for a table of outcomes and checks that each play calls its ending
 * callback exactly once. The rows write their parameters into the same handler, on top of a caster
 * and a skill that the loop sets; after a play the caster must be cleared again. Some rows name a
 * skill or a unit by the id 9999, and must end like the rest.
 */
#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Tests/Support/BattleTest.h"

namespace
{

using enum eAnimationParam;

/// What the settlement might write for an action of the hero against the enemy.
struct sOutcome
{
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture; units come in as
    // battle character ids.
    void (*Write)(cBattleAnimationHandler& animation, int hero, int enemy);
};

constexpr char EFFECT[] = "Character/effect_shield/";

// Pushes one entry for the unit, one for its HP and one for the effect, even when no HP is left,
// so that the three stay in step.
void Fell(cBattleAnimationHandler& animation, int unit, int hpLeft)
{
    animation.PushStateParamI(ANIM_ATTACK_RECEIVER_HP, First, unit);
    animation.PushStateParamI(ANIM_ATTACK_RECEIVER_HP, Second, hpLeft);
    animation.PushStateParamS(ANIM_ATTACK_RECEIVER_HP, First, hpLeft > 0 ? EFFECT : "");
}

const sOutcome OUTCOMES[] = {
    {"everything that can befall the actor",
     [](cBattleAnimationHandler& animation, int hero, int enemy) {
         // One play carries all six of these for the hero, along with a defender that falls.
         for (const char* name : {ANIM_ATTACK_IGNORE, ANIM_ATTACK_LOCK_ON, ANIM_ATTACK_ABSORB_HP, ANIM_ATTACK_REFLECT,
                                  ANIM_ATTACK_HOST_HP, ANIM_ATTACK_ABSORB_CORPSE})
             animation.SetStateParamI(name, First, hero);
         animation.PushDefender(enemy, -3, &cAnimator::PlayReflectSync, EFFECT);
         Fell(animation, enemy, 0);
     }},
    {"guts", [](cBattleAnimationHandler& animation, int, int enemy) { Fell(animation, enemy, 1); }},
    {"the caster evades its own skill", [](cBattleAnimationHandler& animation, int hero,
                                           int) { animation.PushStateParamI(ANIM_ATTACK_EVADE, First, hero); }},
    {"the caster blocks its own skill",
     [](cBattleAnimationHandler& animation, int hero, int) {
         animation.PushDefender(hero, -3, &cAnimator::PlayPartialBlockSync, EFFECT);
     }},
    {"an unknown skill",
     [](cBattleAnimationHandler& animation, int, int) { animation.SetStateParamI(ANIM_ATTACK_CASTER, Second, 9999); }},
    {"a status without its animation", [](cBattleAnimationHandler& animation, int,
                                          int enemy) { animation.PushStateParamI(ANIM_ATTACK_STATUS, First, enemy); }},
    {"a status on a unit that is gone",
     [](cBattleAnimationHandler& animation, int, int) {
         animation.PushUnitPlayer(ANIM_ATTACK_STATUS, 9999, [](const auto&) {});
     }},
};

using AttackAnimation = cBattleTest;

}

TEST_F(AttackAnimation, EveryOutcomeEndsExactlyOnce)
{
    StartGame();
    EnterBattle("level:OnSetup(function() level:Enemy { class = Class.Brute, slot = 8, tag = 'Foe' } end)");
    PlayUntilPlayerTurn();
    cBattleAnimationHandler& animation = *Battle().GetAttackAnimationHandler();

    for (const sOutcome& outcome : OUTCOMES)
    {
        SCOPED_TRACE(outcome.Name);
        // The caster and skill are set before Write, since a row may replace them, as the unknown
        // skill does.
        animation.SetStateParamI(ANIM_ATTACK_CASTER, First, Hero()->GetBattleCharacterID());
        animation.SetStateParamI(ANIM_ATTACK_CASTER, Second,
                                 Hero()->GetActiveSkill(eActiveSkillType::Normal)->GetActiveSkillID());
        outcome.Write(animation, Hero()->GetBattleCharacterID(), Unit("Foe")->GetBattleCharacterID());

        int endings = 0;
        animation.Play([&] { ++endings; });
        Game().waitUntil([&] { return endings > 0; }, outcome.Name);
        // waitUntil() is satisfied by the first ending; the extra wait gives a second one time to
        // show up in the count.
        Game().wait(1);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(animation.GetIntValue(ANIM_ATTACK_CASTER, First), 0);
    }
}
