/*
 * Tests one battle unit at a time, then the manager that holds the units and the clock that picks
 * who acts next. Both fixture aliases name the same fixture, so they only sort the tests into two
 * groups. A test adds units, changes them through their own methods or the manager, and reads the
 * result back, in some cases after SaveBattle and OpenBattle have passed it through the save.
 * Questions of turn order go through TurnOrder, which gives tags, so an order can be compared
 * across a reload.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/BattleRulesTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace
{

using BattleUnit = cBattleRulesTest;
using BattleClock = cBattleRulesTest;
using testing::ElementsAre;

constexpr unsigned GENERAL = 11;
constexpr unsigned SWORDSMAN = 21;

std::shared_ptr<cCharacter> MainCharacter()
{
    return QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(MAIN_CHARACTER_TAG);
}

std::shared_ptr<cCharacter> Recruit()
{
    // The last value comes back as the tag of the battle unit made from this character, which is
    // how the tests find it again.
    return QVLib::cSingleton<cCharacterManager>::Instance()->AddCharacter(
        {SWORDSMAN, "", "", eRank::A, 1, 0, "Recruit"});
}

std::vector<std::string> TurnOrder()
{
    // The list is refreshed before the IDs are read, so this helper acts on the manager and is no
    // pure query. An ID in the order must belong to an existing unit, as the lookup below is used
    // without a null check.
    BattleCharacters().RefreshBattleCharacterList();
    std::vector<std::string> tags;
    for (const unsigned id : BattleCharacters().GetOrderIDs())
        tags.push_back(BattleCharacters().FindBattleCharacter(id)->GetTag());
    return tags;
}

}

TEST_F(BattleUnit, HealsAndSuffersWithinItsBounds)
{
    const Unit unit = AddUnit();
    const int maxHP = unit->GetMaxHP();
    // At full health there is nothing to heal, and a negative percentage must not turn damage into
    // healing. Both calls report the change in HP, here 0.
    EXPECT_EQ(unit->HealHP(5), 0);
    EXPECT_EQ(unit->DamageHPPercent(-0.5f, true), 0);

    // The amount exceeds a signed int and must still be cut to the HP at hand. With the flag false
    // the unit keeps 1 HP. For a maximum of 100 the four calls up to GetHP give 99 lost, 25
    // healed, 26 lost and 0 left, so the total damage is 99 + 26 = 125.
    EXPECT_EQ(unit->DamageHP(4'000'000'000u, false), maxHP - 1);
    EXPECT_EQ(unit->HealHPPercent(0.25f), maxHP / 4);
    EXPECT_EQ(unit->DamageHPPercent(1e30f, true), maxHP / 4 + 1);
    EXPECT_EQ(unit->GetHP(), 0);
    EXPECT_EQ(unit->GetTotalDamage(), maxHP + maxHP / 4);

    const int ap = unit->GetAP();
    EXPECT_FALSE(unit->CostAP(ap + 1));
    // This succeeds only if the refused cost above took nothing.
    EXPECT_TRUE(unit->CostAP(ap));
}

TEST_F(BattleUnit, IgnoresRatesThatCouldNotBeUndoneAndKeepsItsMarksForOneTurn)
{
    const Unit unit = AddUnit();
    const int strength = unit->GetStr();
    // A rate of one half scales by 1.5, or by 0.5 if it protects, as the table test below shows.
    // By that rule -1 here and 1 for evasion would both scale by zero, and no division could bring
    // the old value back.
    unit->AppendStrRate(-1);
    unit->AppendEvadeRate(1);
    EXPECT_EQ(unit->GetStr(), strength);
    EXPECT_EQ(unit->GetEvadeRate(), 1);

    unit->AppendFastCastRate(0.5f);
    unit->CostCT(100);
    // Casting half as fast again as a discount of 0.5 makes a cost of 100 take 50 off the tick.
    // TurnOver below takes a further 10000 without that discount, which gives -10050.
    EXPECT_EQ(unit->GetTimeTick(), -50);

    unit->AppendAbsorbHPRate(1.5f);
    unit->ModifyReflectRate(1.5f);
    unit->MarkIgnore();
    // Absorption is capped at 1 and cleared by the end of the turn, while the reflect rate keeps
    // its full 1.5 and outlives the turn.
    EXPECT_EQ(unit->GetAbsorbHPRate(), 1);
    unit->TurnOver();
    EXPECT_EQ(unit->GetTimeTick(), -10050);
    EXPECT_EQ(unit->GetAbsorbHPRate(), 0);
    EXPECT_EQ(unit->GetReflectRate(), 1.5f);
    EXPECT_FALSE(unit->IsIgnore());
}

TEST_F(BattleUnit, EachRateScalesItsValueUntilTheSameRateIsRecovered)
{
    using Change = void (cBattleCharacter::*)(float);
    struct sRateCase
    {
        const char* Name;
        Change Append;
        Change Recover;
        float (*Read)(const cBattleCharacter&);
        /// The factor that a rate of one half gives: a rate that protects lowers what it scales.
        float Factor;
        // True for values that the unit reports as whole numbers, whose expected result is
        // truncated: 25 * 1.5 = 37.5 is read as 37.
        bool IsWhole = true;
    };
    const sRateCase cases[] = {
        {"Sta", &cBattleCharacter::AppendStaRate, &cBattleCharacter::RecoverStaRate,
         [](const cBattleCharacter& unit) { return static_cast<float>(unit.GetSta()); }, 1.5f},
        {"AP", &cBattleCharacter::AppendAPRate, &cBattleCharacter::RecoverAPRate,
         [](const cBattleCharacter& unit) { return static_cast<float>(unit.GetAPRate()); }, 1.5f},
        {"MagicalReduction", &cBattleCharacter::AppendMagicalReductionRate,
         &cBattleCharacter::RecoverMagicalReductionRate,
         [](const cBattleCharacter& unit) { return unit.GetMagicalReductionRate(); }, 0.5f, false},
    };
    for (const sRateCase& row : cases)
    {
        SCOPED_TRACE(row.Name);
        const Unit unit = AddUnit();
        const float base = row.Read(*unit);
        // A base of zero would equal its scaled value and let the row pass without testing
        // anything.
        ASSERT_GT(base, 0);
        const float scaled = row.IsWhole ? std::trunc(base * row.Factor) : base * row.Factor;

        (*unit.*row.Append)(0.5f);
        EXPECT_EQ(row.Read(*unit), scaled);
        (*unit.*row.Append)(0.5f);
        (*unit.*row.Recover)(0.5f);
        // The same rate was added twice and recovered once, so one addition must still count.
        EXPECT_EQ(row.Read(*unit), scaled);
        (*unit.*row.Recover)(0.5f);
        // The base has to return exactly. Dividing a truncated 37 by 1.5 would give 24 and not the
        // 25 it came from, so rounding must not build up.
        EXPECT_EQ(row.Read(*unit), base);
    }
}

TEST_F(BattleUnit, TheTargetingCachesAnswerForTheirOwnKeyAndUnitUntilCleared)
{
    using Cache = void (cBattleCharacterManager::*)(unsigned, unsigned);
    using Query = bool (cBattleCharacterManager::*)(unsigned, unsigned) const;
    struct sCacheCase
    {
        const char* Name;
        Cache Add;
        Query Holds;
        // The query of the other cache, which must not see what Add stored.
        Query OtherHolds;
    };
    const sCacheCase cases[] = {
        {"skill", &cBattleCharacterManager::CacheTargetingSkill, &cBattleCharacterManager::IsSkillTargeting,
         &cBattleCharacterManager::IsEffectTargeting},
        {"effect", &cBattleCharacterManager::CacheTargetingEffect, &cBattleCharacterManager::IsEffectTargeting,
         &cBattleCharacterManager::IsSkillTargeting}};
    const unsigned reached = AddUnit()->GetBattleCharacterID();
    const unsigned missed = AddUnit()->GetBattleCharacterID();
    auto& units = BattleCharacters();
    for (const sCacheCase& row : cases)
    {
        SCOPED_TRACE(row.Name);
        (units.*row.Add)(5, reached);
        (units.*row.Add)(0, missed);
        EXPECT_TRUE((units.*row.Holds)(5, reached));
        EXPECT_FALSE((units.*row.Holds)(5, missed));
        EXPECT_FALSE((units.*row.Holds)(6, reached));
        // The unit was cached under key 0 and is still not found, so 0 counts as no key at all.
        EXPECT_FALSE((units.*row.Holds)(0, missed));
        EXPECT_FALSE((units.*row.OtherHolds)(5, reached)) << "each has a cache of its own";

        // The next row uses the same key and unit, and its check of the other cache would fail if
        // this one were still filled.
        units.ClearAllCache();
        EXPECT_FALSE((units.*row.Holds)(5, reached));
    }
}

TEST_F(BattleUnit, TakesItsGeneratedSkillsAndWeaponWithItWhenItLeaves)
{
    const Unit unit = AddUnit({.SkillChoice = 1});
    // This copy of the list outlasts the removal of the unit, so the IDs can still be read when
    // the managers are asked for them below.
    const auto skills = unit->GetActiveSkill();
    const unsigned weaponID = unit->GetWeapon()->GetWeaponID();
    ASSERT_EQ(skills.size(), 4u);
    EXPECT_TRUE(skills.back()->IsFullLevel());
    EXPECT_TRUE(unit->IsActiveSkillEnable(skills.front()->GetActiveSkillID()));
    EXPECT_FALSE(unit->IsActiveSkillEnable(skills.back()->GetActiveSkillID())) << "it starts with too little AP";

    BattleCharacters().RemoveBattleCharacter(unit->GetBattleCharacterID());
    EXPECT_FALSE(Weapons().FindWeapon(weaponID));
    for (const auto& skill : skills)
        EXPECT_FALSE(Skills().FindActiveSkill(skill->GetActiveSkillID()));
}

TEST_F(BattleUnit, AFallenCompanionStaysDeadButTheMainCharacterDoesNot)
{
    const auto recruit = Recruit();
    const Unit survivor = AddUnit();
    // Full damage with the flag false stops at 1 HP, so this unit is no zombie and must be the one
    // that remains.
    survivor->DamageHPPercent(1, false);
    BattleCharacters().AddBattlePlayer(MainCharacter())->DamageHPPercent(1, true);
    BattleCharacters().AddBattlePlayer(recruit)->DamageHPPercent(1, true);

    std::vector<std::string> fallen;
    BattleCharacters().RemoveZombie([&](const Unit& unit) { fallen.push_back(unit->GetTag()); });

    EXPECT_THAT(fallen, ElementsAre(MAIN_CHARACTER_TAG, "Recruit"));
    EXPECT_THAT(BattleCharacters().FindAllBattleCharacter(), ElementsAre(survivor));
    // The recruit's death is written to the character itself, beyond the battle, while the main
    // character goes through the same removal and stays alive.
    EXPECT_TRUE(recruit->GetIsDead());
    EXPECT_FALSE(MainCharacter()->GetIsDead());
}

TEST_F(BattleUnit, LoadingSurvivesALostCharacterAndKeepsTheRowOfAnUnknownClass)
{
    EXPECT_FALSE(AddUnit({.ClassID = 999}));
    const Unit stale = BattleCharacters().AddBattlePlayer(Recruit());
    // Only the stored row is changed, so the loss of the character first shows when the battle is
    // opened again. The next line does the same to the class of another unit.
    stale->GetStorageObject()->SetCharacterID(999);
    AddUnit()->GetStorageObject()->SetClassID(999);
    SaveBattle();

    OpenBattle();

    // The row without its character still yields a unit. The row with the unknown class yields
    // none and is reported as a problem instead.
    ASSERT_THAT(TurnOrder(), ElementsAre("Recruit"));
    EXPECT_THAT(Game().takeProblems(), ElementsAre(testing::HasSubstr("names class 999")));
    const Unit orphan = BattleCharacters().FindBattleCharacter("Recruit");
    EXPECT_NE(orphan, stale);
    EXPECT_EQ(orphan, BattleCharacters().GetFirstBattleCharacter());
    EXPECT_EQ(orphan->GetCTRate(), stale->GetCTRate());
    orphan->DamageHPPercent(1, true);
    // An empty callback is allowed when nobody needs to hear of the fallen.
    BattleCharacters().RemoveZombie({});
    SaveBattle();
    // The start refuses such a save, so only a fault could bring one here: its unit waits in the save, not dropped.
    const auto rows = cData::Instance()->Fetch<cBattleCharacterSO>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->GetClassID(), 999u);
}

TEST_F(BattleClock, RunsWholePassesUntilAUnitIsFullAndNoneWhileOneStillIs)
{
    const Unit slow = AddUnit({.Tag = "slow", .ClassID = GENERAL});
    const Unit fast = AddUnit({.Tag = "fast", .ClassID = GENERAL});
    const Unit twin = AddUnit({.Tag = "twin", .ClassID = GENERAL});
    fast->AppendCTRate(0.5f);
    twin->AppendCTRate(0.5f);
    slow->SetAIOnTimer(67);
    twin->SetAIOnTimer(66);
    int passes = 0;
    const auto runClock = [&] { return BattleCharacters().UpdateTimeTick([&] { ++passes; }); };

    ASSERT_TRUE(runClock());
    // The faster units gain 150 a pass: 66 passes give 9900, 67 give 10050, the first total past
    // 10000. The slow one gains 100 a pass and stands at 6700.
    EXPECT_EQ(passes, 67);
    EXPECT_EQ(slow->GetTimeTick(), 6700);
    EXPECT_EQ(slow->GetAP(), 2000 + 67 * slow->GetAPRate());
    // After 67 passes a timer of 66 has switched the AI on, and one of 67 has not yet.
    EXPECT_FALSE(slow->IsAIOn());
    EXPECT_TRUE(twin->IsAIOn());
    // The first two are tied at 10050, and the one added earlier goes first.
    EXPECT_THAT(TurnOrder(), ElementsAre("fast", "twin", "slow"));

    fast->TurnOver();
    BattleCharacters().RequeueFirstBattleCharacter();
    ASSERT_TRUE(runClock());
    // The twin is still full, so the clock reports a unit ready without a further pass. The unit
    // that has acted drops to 50 and goes behind the slow one.
    EXPECT_EQ(passes, 67);
    EXPECT_THAT(TurnOrder(), ElementsAre("twin", "slow", "fast"));
}

TEST_F(BattleClock, WaitsOutAStatusButGivesUpWhenNobodyWillEverAct)
{
    // The second callback tells the clock whether waiting can still change anything. Without it,
    // units that cannot gain time would give no reason to go on or to stop.
    const auto runClock = [&] {
        return BattleCharacters().UpdateTimeTick([&] { Statuses().UpdateStatus(); },
                                                 [&] { return Statuses().IsAnyStatusCountingDown(); });
    };
    EXPECT_FALSE(runClock());

    const Unit unit = AddUnit();
    Statuses().AddStatus(MakeEffect("paralysis", {.Duration = 5}), unit, false, "");
    EXPECT_TRUE(runClock());

    unit->TurnOver();
    // A duration of -1 does not count down, so the clock must return false where a loop that
    // simply waited would never end. The TurnOver before it matters, as a unit that is still full
    // would be ready at once.
    Statuses().AddStatus(MakeEffect("paralysis", {.Duration = -1}), unit, false, "");
    EXPECT_FALSE(runClock());
}

TEST_F(BattleClock, TheOrderOpensWithTheMainCharacterAndFollowsAScriptsChanges)
{
    AddUnit({.Tag = "enemy"});
    AddUnit({.Party = ePartyType::Player, .Tag = "ally"});
    BattleCharacters().AddBattlePlayer(MainCharacter());
    BattleCharacters().InitializeOrder();
    // The main character was added last and the enemy first, so this order comes from the opening
    // rule and not from the order of adding.
    EXPECT_THAT(TurnOrder(), ElementsAre(MAIN_CHARACTER_TAG, "ally", "enemy"));

    BattleCharacters().ModifyCT("enemy", 0);
    BattleCharacters().ModifyCT(MAIN_CHARACTER_TAG, -1);
    EXPECT_THAT(TurnOrder(), ElementsAre("enemy", "ally", MAIN_CHARACTER_TAG));

    SaveBattle();
    OpenBattle();
    // Applying the opening rule again would put the main character first, so the changed order
    // must come from the save.
    EXPECT_THAT(TurnOrder(), ElementsAre("enemy", "ally", MAIN_CHARACTER_TAG));
}
