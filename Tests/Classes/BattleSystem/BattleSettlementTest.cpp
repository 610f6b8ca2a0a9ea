/*
 * Settles single skills between one actor and two targets and checks the damage, the costs and the
 * values handed to the attack animation. BeginTurn sets up the three units, Predict asks the turn
 * handler for the expected power, and Use caches the targets and settles the skill. The animation
 * parameters are the record of what the player would be shown: lists hold one entry per affected
 * unit, with damage negative and healing positive.
 */
#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillManager.h"
#include "Tests/Support/BattleRulesTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using enum eAnimationParam;

constexpr unsigned GENERAL = 11;
constexpr unsigned BRUTE = 82;

constexpr unsigned SLASH = 1;
constexpr unsigned MEND = 3;
constexpr unsigned ARCANE_BOLT = 6;
/// Physical, with an area.
constexpr unsigned SWEEPING_ARC = 1104;
/// Physical and magical at once.
constexpr unsigned DAWNBREAKER = 1106;
/// Poisons.
constexpr unsigned VENOM_EDGE = 2101;

/// An actor that never misses and never hits critically, facing two sturdy units.
class Settlement : public cBattleRulesTest
{
protected:
    void SetUp() override
    {
        cBattleRulesTest::SetUp();
        // Defence counts against what the team's level leads one to expect.
        FindGameInfo()->SetTeamLevel(sTestUnit().Level);
        BeginTurn();
    }

    // Starts over with new units, so no damage or passive carries over when a test calls it again
    // for each row. The extreme rates take chance out of the results, and full AP lets the actor
    // pay. The animation parameters are emptied last, so a test sees what its own action wrote.
    void BeginTurn()
    {
        BattleCharacters().RemoveAllBattleCharacter();
        _Actor = AddUnit({.Party = ePartyType::Player, .ClassID = GENERAL});
        _Target = AddUnit({.ClassID = BRUTE});
        _Bystander = AddUnit({.ClassID = BRUTE});
        _Actor->AppendHitRate(9);
        _Actor->AppendCriticalRate(-0.9999f);
        _Actor->GetStorageObject()->SetAP(_Actor->GetMaxAP());
        Turn().TurnStart(_Actor);
        Animation().ResetAllParameters();
    }

    static std::shared_ptr<cActiveSkill> MakeSkill(unsigned dataID)
    {
        return Skills().GenerateActiveSkill(dataID, ePartyType::Player);
    }

    /// The first target is the main one.
    bool Use(unsigned skillDataID, const std::vector<Unit>& targets)
    {
        const auto skill = MakeSkill(skillDataID);
        BattleCharacters().CacheMainTarget(targets.front()->GetBattleCharacterID());
        for (const Unit& target : targets)
        {
            BattleCharacters().CacheTargetingSkill(skill->GetActiveSkillID(), target->GetBattleCharacterID());
            BattleCharacters().CacheTargetingEffect(skill->GetActiveSkillData()->GetEffectID(),
                                                    target->GetBattleCharacterID());
        }
        return Turn().SettleAction(skill);
    }

    // Gives the power against _Target as a positive number for damage and healing alike. It
    // depends on the units' present state, so tests call it before the action whose damage they
    // compare.
    int Predict(unsigned skillDataID) const
    {
        bool isHealing = false;
        return Turn().PreviewPower(MakeSkill(skillDataID)->GetActiveSkillID(), _Target->GetBattleCharacterID(),
                                   isHealing);
    }

    cBattleTurnHandler& Turn() const { return *_Battle->GetBattleManager()->GetBattleTurnHandler(); }
    cBattleAnimationHandler& Animation() const { return *_Battle->GetAttackAnimationHandler(); }

    Unit _Actor;
    Unit _Target;
    Unit _Bystander;
};

}

TEST_F(Settlement, APlainHitDealsThePredictedPowerAndTheAreaItsShare)
{
    const int predicted = Predict(SWEEPING_ARC);
    const auto data = MakeSkill(SWEEPING_ARC)->GetActiveSkillData();
    // With equal defence, the area share is the one thing that sets the two damages apart.
    _Bystander->GetStorageObject()->Set("Def", _Target->GetDef());

    ASSERT_TRUE(Use(SWEEPING_ARC, {_Target, _Bystander}));

    EXPECT_GT(predicted, 100) << "too little damage would hide a wrong share";
    EXPECT_EQ(_Target->GetTotalDamage(), predicted);
    // The share is a fraction while damage is whole, hence the tolerance for rounding.
    EXPECT_NEAR(_Bystander->GetTotalDamage(), predicted * data->GetAOESubDamage(), 1.5);
    EXPECT_THAT(Animation().GetVectorIntValue(ANIM_ATTACK_RECEIVER, Second),
                ElementsAre(-predicted, -_Bystander->GetTotalDamage()));
    EXPECT_EQ(_Actor->GetAP(), _Actor->GetMaxAP() - data->GetAPCost());
    EXPECT_EQ(_Actor->GetTimeTick(), -data->GetCTCost());
    EXPECT_TRUE(_Target->IsAIOn());
}

TEST_F(Settlement, ACriticalHitDealsMore)
{
    const int predicted = Predict(SLASH);
    _Actor->AppendTecRate(99);
    // Large enough to outweigh the -0.9999 from BeginTurn. The prediction above was taken without
    // it and is that of a plain hit.
    _Actor->AppendCriticalRate(1e9f);
    Use(SLASH, {_Target});
    EXPECT_GT(_Target->GetTotalDamage(), predicted);
    EXPECT_THAT(Animation().GetVectorIntValue(ANIM_ATTACK_RECEIVER, Third), ElementsAre(1));
}

TEST_F(Settlement, ASkillThatCannotBePaidForChangesNothing)
{
    _Actor->CostAP(_Actor->GetAP());
    EXPECT_FALSE(Use(SWEEPING_ARC, {_Target}));
    EXPECT_FALSE(Turn().SettleAction(nullptr));
    EXPECT_EQ(_Target->GetTotalDamage(), 0);
    // The parameter is still 0 from the reset in BeginTurn, so a refused action has written
    // nothing for the animation.
    EXPECT_EQ(Animation().GetIntValue(ANIM_ATTACK_CASTER, First), 0);
}

TEST_F(Settlement, AnEvaderIsUnhurtButStillPoisonedAndCannotEvadeALockOn)
{
    // Evasion works even against the raised hit rate of the actor, and it stops the damage but not
    // the status. The same rate is still in force when "lockon" lets the second attack through.
    _Target->AppendEvadeRate(0.999999f);
    GivePassive(_Actor, "poison");
    Use(VENOM_EDGE, {_Target});
    EXPECT_EQ(_Target->GetTotalDamage(), 0);
    EXPECT_THAT(Animation().GetVectorIntValue(ANIM_ATTACK_EVADE, First), ElementsAre(_Target->GetBattleCharacterID()));
    EXPECT_THAT(StatusesOf(_Target), testing::StartsWith("poison"));

    GivePassive(_Actor, "lockon");
    Use(SLASH, {_Target});
    EXPECT_GT(_Target->GetTotalDamage(), 0);
}

TEST_F(Settlement, ABlockStopsOnlyAPureAttackOfItsKindFromAnActorWhoDoesNotIgnoreIt)
{
    // A skill that is both physical and magical passes either block. A stopped attack deals no
    // damage and lists one defender for the animation; one that gets through lists none.
    const struct
    {
        const char* Block;
        unsigned Skill;
        bool Ignores;
        bool IsStopped;
    } cases[] = {
        {"phy_block", SLASH, false, true},        {"phy_block", SLASH, true, false},
        {"phy_block", ARCANE_BOLT, false, false}, {"phy_block", DAWNBREAKER, false, false},
        {"mag_block", ARCANE_BOLT, false, true},  {"mag_block", ARCANE_BOLT, true, false},
        {"mag_block", SLASH, false, false},       {"mag_block", DAWNBREAKER, false, false},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(testing::Message() << row.Block << " against " << row.Skill << ", ignoring " << row.Ignores);
        BeginTurn();
        GivePassive(_Target, row.Block);
        if (row.Ignores)
            GivePassive(_Actor, "ignore");
        Use(row.Skill, {_Target});
        EXPECT_EQ(_Target->GetTotalDamage() == 0, row.IsStopped);
        EXPECT_EQ(Animation().GetVectorIntValue(ANIM_ATTACK_DEFENDER, First).size(), row.IsStopped ? 1u : 0u);
    }
}

TEST_F(Settlement, ReflectionHurtsAPhysicalAttackerByAtMostTheDamageAndCanFellIt)
{
    // The rate is above 1 on purpose, to show the cap: a hit of 40 would reflect 60 but returns
    // 40. The magical bolt reflects nothing.
    _Target->ModifyReflectRate(1.5f);
    Use(ARCANE_BOLT, {_Target});
    EXPECT_EQ(_Actor->GetTotalDamage(), 0);

    const int predicted = Predict(SLASH);
    Use(SLASH, {_Target});
    EXPECT_EQ(_Actor->GetTotalDamage(), predicted);

    // With false, the damage leaves 1 HP, so the next reflected hit is enough to fell the actor.
    _Actor->DamageHPPercent(1, false);
    Use(SLASH, {_Target});
    EXPECT_EQ(_Actor->GetHP(), 0);
    EXPECT_EQ(Animation().GetIntValue(ANIM_ATTACK_HOST_HP, First), _Actor->GetBattleCharacterID());
}

TEST_F(Settlement, GutsKeepsOneOfTwoFelledUnitsStandingAndOnlyTheOtherIsAbsorbed)
{
    // Everyone starts at 1 HP, so the sweep fells both targets and the actor's healing can be
    // counted exactly.
    for (const Unit& unit : {_Actor, _Target, _Bystander})
        unit->DamageHPPercent(1, false);
    GivePassive(_Bystander, "guts");
    GivePassive(_Actor, "absorb_hp", {.Power = 0.1f});
    GivePassive(_Actor, "absorb_corpse", {.Power = 0.25f});

    Use(SWEEPING_ARC, {_Target, _Bystander});

    EXPECT_THAT(Animation().GetVectorIntValue(ANIM_ATTACK_RECEIVER_HP, Second), ElementsAre(0, 1));
    EXPECT_THAT(Animation().GetVectorStringValue(ANIM_ATTACK_RECEIVER_HP, First), ElementsAre("", testing::Not("")));
    EXPECT_EQ(Animation().GetIntValue(ANIM_ATTACK_ABSORB_HP, Second), 1) << "any absorption heals at least 1";
    // 1 HP left, 1 absorbed from the damage and a quarter of the maximum for one corpse. Had the
    // unit saved by guts counted too, it would be two quarters.
    EXPECT_EQ(_Actor->GetHP(), 2 + _Actor->GetMaxHP() / 4);
}

TEST_F(Settlement, HealingNeverMissesAndStopsAtFullHP)
{
    _Target->AppendEvadeRate(0.999999f);
    _Target->DamageHPPercent(1, false);
    // Lacking just 2 HP, this unit can take no more than that, and the animation must show the 2
    // actually healed and not the full power. _Target at 1 HP has room for all of it.
    _Bystander->DamageHP(2, false);

    Use(MEND, {_Target, _Bystander});

    EXPECT_EQ(_Target->GetHP(), 1 + Predict(MEND));
    EXPECT_THAT(Animation().GetVectorIntValue(ANIM_ATTACK_RECEIVER, Second), ElementsAre(Predict(MEND), 2));
}
