/*
 * Pins the balance formulas to known results and to relations between their inputs. The equations
 * take the team level from the player's record, so the rank and damage cases depend on that state.
 */
#include "Classes/Data/EquationCenter.h"

#include "Classes/Data/GameInfoManager.h"
#include "Tests/Support/GameDataTest.h"

namespace
{

class Formulas : public cGameDataTest
{
protected:
    cEquationCenter _Equations;
};

TEST_F(Formulas, GiveTheirReferenceNumbers)
{
    EXPECT_EQ(_Equations.BasicAttribute(1, eRank::C, 0, 10, false), 99);
    EXPECT_EQ(_Equations.BasicAttribute(1, eRank::A, 0, 10, false), 120);
    EXPECT_EQ(_Equations.BasicAttribute(1, eRank::SSR, 0, 10, false), 214);
    EXPECT_EQ(_Equations.MaxHP(1, eRank::C, 0, 10, 99, false), 387);
    EXPECT_EQ(_Equations.MaxHP(1, eRank::SSR, 0, 10, 214, false), 998);
    EXPECT_EQ(_Equations.WeaponAttribute(1, 0), 38);
    EXPECT_EQ(_Equations.WeaponSubAttribute(1, 0), 3);
    EXPECT_EQ(_Equations.WeaponAttribute(30, 0), 983);
    EXPECT_EQ(_Equations.UpgradeAttributePrice(10, 3), 66);
    EXPECT_EQ(_Equations.DisplayCTRate(45), 0);
    EXPECT_EQ(_Equations.DisplayCTRate(100), 12);
    EXPECT_EQ(_Equations.DisplayAPRate(30), 10);
    // A level this high must stop at the largest int instead of overflowing.
    EXPECT_EQ(_Equations.BasicAttribute(5000, eRank::C, 0, 0, false), std::numeric_limits<int>::max());
}

TEST_F(Formulas, AWeaponGainsAnExtraStepAtEachTier)
{
    const std::set<int> firstLevelsOfTiers = {5, 8, 16, 29, 30};
    for (int level = 1; level <= 32; ++level)
    {
        const int steps = firstLevelsOfTiers.contains(level) ? 2 : 1;
        // One level up equals one upgrade step on the level below, or two at a tier's start: level
        // 5 matches level 4 with two steps, level 6 matches level 5 with one.
        EXPECT_EQ(_Equations.WeaponAttribute(level, 0), _Equations.WeaponAttribute(level - 1, steps)) << level;
    }
}

TEST_F(Formulas, TheRankOfAnUpgradableCharacterFollowsTheTeamLevel)
{
    // The pairs sit on both sides of each change of rank: B covers team levels 10 to 12, A covers
    // 13 to 18.
    const std::pair<int, eRank> cases[] = {{9, eRank::C},   {10, eRank::B},  {12, eRank::B}, {13, eRank::A},
                                           {18, eRank::A},  {19, eRank::R},  {21, eRank::R}, {22, eRank::SR},
                                           {24, eRank::SR}, {25, eRank::SSR}};
    for (const auto& [teamLevel, rank] : cases)
    {
        GameInfo()->SetTeamLevel(teamLevel);
        EXPECT_EQ(_Equations.GetDynamicRankPower(), rank) << teamLevel;
        // With the last argument true, the passed SSR is ignored and the team level's rank counts.
        EXPECT_EQ(_Equations.BasicAttribute(1, eRank::SSR, 0, 3, true),
                  _Equations.BasicAttribute(1, rank, 0, 3, false));
    }
}

TEST_F(Formulas, DefenceAndSpiritEachHalveTheirOwnPartOfTheDamage)
{
    // At team level 0, every 38.5 points halve the damage, so 77 leave a quarter.
    EXPECT_EQ(_Equations.SkillDamage(402, 0, 77, 0, 1, 1, 1, false), 100);
    // The 402 shrinks to 100.5 and the 50, facing no resistance, is added whole; the fraction of
    // 150.5 is dropped.
    EXPECT_EQ(_Equations.SkillDamage(402, 50, 77, 0, 1, 1, 1, false), 150);
    EXPECT_EQ(_Equations.SkillDamage(100, 402, 0, 77, 0.5f, 1, 1, false), 150);
    EXPECT_EQ(_Equations.SkillDamage(100, 0, 0, 0, 1, 1, 0.5f, true), 75);
    // Damage has a floor of 1, even for a negative attack.
    EXPECT_EQ(_Equations.SkillDamage(-5, 0, 0, 0, 1, 1, 1, true), 1);

    EXPECT_NEAR(_Equations.CriticalRate(70, 35, 1.2f), 0.6f, 1e-6);
    EXPECT_LT(_Equations.CriticalRate(34, 0, 1), 0);
}

}
