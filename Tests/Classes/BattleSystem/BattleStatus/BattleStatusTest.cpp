/*
 * Checks how battle statuses alter a unit by comparing measured values before, during and after a
 * status. Measure takes the values, ExpectFactors compares two measurements as ratios, and a table
 * of cases drives the first test. The other tests cover stacking, the poison and healing that
 * passes gather until they are settled, and a battle that is saved and reopened.
 */
#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusIconManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Tests/Support/BattleRulesTest.h"

namespace
{

using BattleStatus = cBattleRulesTest;
using Values = std::map<std::string, double>;

/// Everything that a status can change, a clock pass's gains included.
Values Measure(cBattleCharacter& unit)
{
    // Both are read before the clock pass, so that CT and AP hold the gain of one pass and not the
    // running total. Each call therefore also moves the unit's clock on.
    const int tick = unit.GetTimeTick();
    const int ap = unit.GetAP();
    unit.UpdateTimeTick();
    // The reflect rate is shifted by 1 so that it can be compared as a ratio: going from 0 to 0.2
    // reads as a factor of 1.2, where the bare rate would divide by zero.
    return {{"Sta", unit.GetSta()},
            {"Str", unit.GetStr()},
            {"Def", unit.GetDef()},
            {"Tec", unit.GetTec()},
            {"Mag", unit.GetMag()},
            {"Men", unit.GetMen()},
            {"Mov", unit.GetMov()},
            {"CT", unit.GetTimeTick() - tick},
            {"AP", unit.GetAP() - ap},
            {"Hit", unit.GetHitRate()},
            {"Critical", unit.GetCriticalRate()},
            {"Evade", unit.GetEvadeRate()},
            {"Physical", unit.GetPhysicalReductionRate()},
            {"Magical", unit.GetMagicalReductionRate()},
            {"FastCast", unit.GetFastCastRate()},
            {"Reflect", 1 + unit.GetReflectRate()}};
}

/// Values that are not listed must be as they were.
void ExpectFactors(const Values& before, const Values& after, const Values& factors)
{
    // The old value is a divisor and so must not be 0. The tolerance absorbs rounding to whole
    // numbers.
    for (const auto& [name, value] : after)
        EXPECT_NEAR(value / before.at(name), factors.contains(name) ? factors.at(name) : 1, 0.011) << name;
}

// Flags for one row. Buff is 0, so a buff is recognised by the missing Debuff bit and cannot be
// tested for with a mask.
enum eShown
{
    Buff = 0,
    Debuff = 1,
    Animated = 2
};

struct sStatusCase
{
    const char* Name;
    const char* Handler;
    float Power;
    int Shown;
    // Expected ratio to the value without the status, by the names that Measure uses.
    Values Factors;
};

// A factor is not simply 1 + Power. An evade_mod of 0.2 gives 0.8, and mov_mod moves by whole
// steps from 5, so -1.5 gives 4 and 2.5 gives 7. Poison and regen list no factors, because Measure
// does not read HP.
const sStatusCase STATUS_CASES[] = {
    // clang-format off
    {"all_attr_mod_down", "all_attr_mod", -0.2f, Debuff | Animated,
        {{"Str", 0.8}, {"Def", 0.8}, {"Tec", 0.8}, {"Mag", 0.8}, {"Men", 0.8}}},
    {"all_attr_mod_up", "all_attr_mod", 0.2f, Buff | Animated,
        {{"Str", 1.2}, {"Def", 1.2}, {"Tec", 1.2}, {"Mag", 1.2}, {"Men", 1.2}}},
    {"cri_mod_up", "cri_mod", 0.2f, Buff | Animated, {{"Critical", 1.2}}},
    {"ct_rate_mod_down", "ct_rate_mod", -0.2f, Debuff | Animated, {{"CT", 0.8}}},
    {"ct_rate_mod_up", "ct_rate_mod", 0.2f, Buff, {{"CT", 1.2}}},
    {"dark", "dark", -0.3f, Debuff | Animated, {{"Tec", 0.9}, {"Hit", 0.7}}},
    {"def_mod_down", "def_mod", -0.2f, Debuff | Animated, {{"Def", 0.8}}},
    {"def_mod_up", "def_mod", 0.2f, Buff | Animated, {{"Def", 1.2}}},
    {"dizzy", "dizzy", 0, Debuff | Animated, {{"CT", 0}, {"AP", 0}}},
    {"evade_mod_up", "evade_mod", 0.2f, Buff, {{"Evade", 0.8}}},
    {"fast_cast", "fast_cast", 0.2f, Buff, {{"FastCast", 0.8}}},
    {"hit_rate_mod_down", "hit_rate_mod", -0.2f, Debuff | Animated, {{"Hit", 0.8}}},
    {"hit_rate_mod_up", "hit_rate_mod", 0.2f, Buff | Animated, {{"Hit", 1.2}}},
    {"men_mod_down", "men_mod", -0.2f, Debuff | Animated, {{"Men", 0.8}}},
    {"men_mod_up", "men_mod", 0.2f, Buff | Animated, {{"Men", 1.2}}},
    {"mov_mod_down", "mov_mod", -1.5f, Debuff | Animated, {{"Mov", 4.0 / 5}}},
    {"mov_mod_up", "mov_mod", 2.5f, Buff, {{"Mov", 7.0 / 5}}},
    {"paralysis", "paralysis", 0, Debuff | Animated, {{"CT", 0}}},
    {"partial_block", "partial_block", 0.2f, Buff, {{"Physical", 0.8}}},
    {"poison", "poison", 0.1f, Debuff | Animated, {}},
    {"reflect", "reflect", 0.2f, Buff, {{"Reflect", 1.2}}},
    {"regen", "regen", 0.1f, Buff | Animated, {}},
    {"stop", "stop", 0, Debuff | Animated, {{"Mov", 0}}},
    {"tec_mod_down", "tec_mod", -0.2f, Debuff | Animated, {{"Tec", 0.8}}},
    {"weak", "weak", -0.3f, Debuff | Animated, {{"Men", 0.9}, {"CT", 0.7}}},
    // clang-format on
};

}

TEST_F(BattleStatus, EachChangesItsOwnValuesUntilItRunsOut)
{
    const auto icons = _Battle->GetBattleStatusIconManager();
    const auto animation = _Battle->GetAttackAnimationHandler();
    for (const sStatusCase& row : STATUS_CASES)
    {
        SCOPED_TRACE(row.Name);
        // A new unit for each row keeps an earlier status out of the measurement.
        const Unit unit = AddUnit();
        const unsigned id = unit->GetBattleCharacterID();
        const Values before = Measure(*unit);
        // Clears the animation that an earlier row may have left, or the check for rows without
        // Animated would see it.
        animation->ResetAllParameters();

        // With a duration of 2 the first pass leaves the status in force and the second ends it.
        Statuses().AddStatus(MakeEffect(row.Handler, {.Power = row.Power, .Duration = 2}), unit, true, row.Name);
        Statuses().UpdateStatus();
        EXPECT_EQ(StatusesOf(unit), row.Name);
        ExpectFactors(before, Measure(*unit), row.Factors);
        EXPECT_EQ((row.Shown & Debuff ? icons->GetDebuffIcon(id) : icons->GetBuffIcon(id)).size(), 1u);
        EXPECT_EQ(animation->GetVectorIntValue(ANIM_ATTACK_STATUS, eAnimationParam::First).empty(),
                  !(row.Shown & Animated));

        Statuses().UpdateStatus();
        EXPECT_EQ(StatusesOf(unit), "");
        // No factors are listed, so each measured value must be back where it began.
        ExpectFactors(before, Measure(*unit), {});
        EXPECT_TRUE(icons->GetBuffIcon(id).empty() && icons->GetDebuffIcon(id).empty());
    }
}

TEST_F(BattleStatus, InstancesStackAndShareOneIconWhileAnEffectOfTheWrongSignIsRefused)
{
    const Unit unit = AddUnit();
    const Values before = Measure(*unit);
    const auto countIcons = [&] {
        return _Battle->GetBattleStatusIconManager()->GetDebuffIcon(unit->GetBattleCharacterID()).size();
    };
    // A positive power under the name of a lowering status is refused. Had it counted, defence
    // would stand at 1.2 * 0.8 * 0.8 = 0.768 instead of 0.64.
    Statuses().AddStatus(MakeEffect("def_mod", {.Power = 0.2f}), unit, false, "def_mod_down");
    Statuses().AddStatus(MakeEffect("def_mod", {.Power = -0.2f, .Duration = 0}), unit, false, "def_mod_down");
    Statuses().AddStatus(MakeEffect("def_mod", {.Power = -0.2f, .Duration = -1}), unit, false, "def_mod_down");
    ExpectFactors(before, Measure(*unit), {{"Def", 0.64}});
    EXPECT_EQ(countIcons(), 1u);

    // One of the two instances runs out during these passes and the other stays, which brings the
    // factor from 0.64 back to 0.8. The shared icon must remain for the survivor.
    for (int pass = 0; pass < 5; ++pass)
        Statuses().UpdateStatus();
    ExpectFactors(before, Measure(*unit), {{"Def", 0.8}});
    EXPECT_EQ(countIcons(), 1u);

    Statuses().RemoveStatusTarget(unit);
    EXPECT_EQ(StatusesOf(unit), "");
    EXPECT_EQ(countIcons(), 0u);
}

TEST_F(BattleStatus, PoisonIsDealtAtTheVictimsOwnTurnStartAndNeverFells)
{
    const Unit unit = AddUnit();
    Statuses().AddStatus(MakeEffect("poison", {.Power = 0.5f}), unit, false, "");
    Statuses().AddStatus(MakeEffect("regen", {.Power = 0.125f, .Duration = 2}), unit, false, "");
    for (int pass = 0; pass < 4; ++pass)
        Statuses().UpdateStatus();
    EXPECT_EQ(unit->GetHP(), unit->GetMaxHP());

    // Passes only gather poison and healing; HP moves here. Poison is taken first and stops at 1
    // HP, then two passes of regen give back 2 * 1/8 of the maximum: with 80 HP, 80 falls to 1 and
    // rises to 21. The other order would end at 1.
    Statuses().SettleStatus(unit->GetBattleCharacterID());
    EXPECT_EQ(unit->GetHP(), 1 + unit->GetMaxHP() / 4);
    EXPECT_EQ(unit->GetPoison(), 0);
}

TEST_F(BattleStatus, WhatHasBeenGatheredOutlastsItsStatusARefusalAndAResume)
{
    Unit unit = AddUnit({.Tag = "victim"});
    const auto poisonForOnePass = [&] {
        Statuses().AddStatus(MakeEffect("poison", {.Power = 0.25f, .Duration = 1}), unit, false, "");
        Statuses().UpdateStatus();
    };
    const int quarter = unit->GetMaxHP() / 4;

    poisonForOnePass();
    // The next poison is refused, but the quarter gathered before it must still be dealt.
    unit->MarkDebuffProof();
    poisonForOnePass();
    Statuses().SettleStatus(unit->GetBattleCharacterID());
    EXPECT_EQ(unit->GetTotalDamage(), quarter);

    // The unit takes poison again by now, so a second quarter is waiting when the battle is saved.
    poisonForOnePass();
    Statuses().AddStatus(MakeEffect("stop"), unit, false, "");
    SaveBattle();
    OpenBattle();
    // The unit has to be looked up again by its tag, since the old pointer belongs to the battle
    // before the resume.
    unit = BattleCharacters().FindBattleCharacter("victim");
    Statuses().SettleStatus(unit->GetBattleCharacterID());
    EXPECT_EQ(unit->GetTotalDamage(), 2 * quarter);
    EXPECT_EQ(unit->GetMov(), 0);
}
