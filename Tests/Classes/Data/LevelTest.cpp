/*
 * Checks levels and the records kept about battles: weighted awards, reward claims, tags, win
 * conditions and statistics. The tests change the game data or the live managers, then restart or
 * reset and look at what is left. What belongs to one battle has to go with a reset, and what
 * belongs to the whole game has to stay.
 */
#include "Classes/Data/LevelManager.h"

#include "Classes/Data/BattleCheckerInfoManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Library/QVLib/Random.h"
#include "Tests/Support/GameDataTest.h"

namespace
{

class Level : public cGameDataTest
{
protected:
    // Looks the level up anew at each call, since a pointer kept across a restart could refer to
    // the level from before it.
    static std::shared_ptr<cLevel> First() { return The<cLevelManager>().FindLevel(1); }
};

TEST_F(Level, DrawsItsAwardsByTheirPositiveWeights)
{
    EditGameData(
        "DELETE FROM level; INSERT INTO level (Ready, LevelID) VALUES (1, 2);"
        "INSERT INTO level (Ready, LevelID, WeaponID6, WeaponWeight6, Refresh, Cure) VALUES (1, 1, 1050, 1, -5, 3)");
    // The fixed seed makes the draws repeatable. With weight 1 for the weapon and 3 for the cure,
    // the weapon gets a quarter of 2000 draws, or 500; 60 is about three standard deviations.
    QVLib::SetRandomState(1);
    std::map<eLevelAwardType, int> counts;
    for (int draw = 0; draw < 2000; ++draw)
        ++counts[First()->GenerateAward()->type];

    // The weight of -5 counts as none: Refresh is not drawn, and it does not reduce the total
    // either.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[eLevelAwardType::Weapon], 500, 60);
    EXPECT_EQ(The<cLevelManager>().FindLevel(2)->GenerateAward()->type, eLevelAwardType::Nothing);
}

TEST_F(Level, AGrownRewardPaysItsDifferenceOnceAndAShrunkOneTakesNothingBack)
{
    EditGameData("UPDATE battle_reward SET RewardMoney = 10");
    // Marks 10 as already paid, so raising the reward to 25 pays 15 and not 25.
    First()->SetRewardClaim(1, 10);
    SaveAndRestart();

    EditGameData("UPDATE battle_reward SET RewardMoney = 25");
    // Writes the payment together with its claim. The restart loads the same data again and must
    // not pay the 15 a second time.
    The<cGameInfoManager>().SavePlayerAction();
    Restart();
    EXPECT_EQ(GameInfo()->GetMoney(), 15);
    EXPECT_EQ(First()->GetRewardClaim(1), 25);

    EditGameData("UPDATE battle_reward SET RewardMoney = 5");
    EXPECT_EQ(GameInfo()->GetMoney(), 15);
    EXPECT_EQ(First()->GetRewardClaim(1), 5);
}

TEST_F(Level, ResettingForgetsTheBattleButNotTheVictory)
{
    EditGameData("UPDATE level SET FirstCoin = 700, Coin = 300");
    auto& levels = The<cLevelManager>();
    EXPECT_EQ(First()->GetAwardCoin(), 700);
    First()->Clear();
    First()->SetIsStarted(true);
    First()->StepTimeTick();
    levels.MarkLevelTag(1, "wave");
    levels.MarkLevelTag(1, "wave");
    // An unknown level ID is ignored, and its count reads 0.
    levels.MarkLevelTag(999, "wave");
    EXPECT_EQ(levels.GetLevelTagCount(1, "wave"), 2);
    EXPECT_EQ(levels.GetLevelTagCount(999, "wave"), 0);

    levels.ResetLevel(1);
    SaveAndRestart();

    EXPECT_EQ(The<cLevelManager>().FindStartedLevel(), nullptr);
    EXPECT_EQ(The<cLevelManager>().GetLevelTagCount(1, "wave"), 0);
    EXPECT_EQ(First()->GetTimeTick(), 0);
    // The first-time 700 stays spent, because the reset does not undo the earlier Clear.
    EXPECT_EQ(First()->GetAwardCoin(), 300);
}

TEST_F(Level, RemovingAConditionLeavesTheOthersInOrder)
{
    auto& conditions = The<cBattleCheckerInfoManager>();
    const auto add = [&](unsigned levelID, const char* name) {
        return conditions.AddBattleCheckerInfo(levelID, eBattleCheckerType::KillAllEnemy, name, nullptr, "");
    };
    const auto first = add(1, "rout");
    add(1, "boss");
    // Shares the name but not the level, so a removal has to match both.
    const auto otherLevels = add(2, "boss");

    conditions.RemoveBattleCheckerInfo(1, "boss");

    EXPECT_EQ(conditions.FindAllBattleCheckerInfo(), (std::vector{first, otherLevels}));
}

TEST_F(Level, StatisticsOfTheBattleAreResetWhileThoseOfTheGameLast)
{
    auto& statistics = The<cStatisticManager>();
    statistics.MarkCompanion(eClassType::General, eRank::SSR);
    statistics.MarkCompanion(eClassType::Archer, eRank::None);
    statistics.MarkCompanion(eClassType::All, eRank::SSR);
    statistics.MarkDie(33, ePartyType::Player, /*isAI=*/true);
    statistics.MarkDie(71, ePartyType::Player, /*isAI=*/false);
    statistics.MarkStartBattle(25);
    statistics.MarkStartBattle(26);
    EXPECT_EQ(GetStatisticKeys().size(), 75u);
    // Three companions were marked but two count, and SSR is counted once though it was passed
    // twice.
    EXPECT_EQ(statistics.GetApprearCompanionCount(), 2);
    EXPECT_EQ(statistics.GetCompanionRankCount(eRank::SSR), 1);
    EXPECT_EQ(statistics.GetLevelDieCount(ePartyType::Player), 2);
    EXPECT_EQ(statistics.GetLevelAIDieCount(ePartyType::Player), 1);
    EXPECT_EQ(statistics.GenerateClassLifeDieCountKey(31, ePartyType::Enemy), "LIFE_DIE_COUNT_B_CLASS_31");

    statistics.Reset();

    EXPECT_EQ(statistics.GetApprearCompanionCount(), 0);
    EXPECT_EQ(statistics.GetClassDieCount(71, ePartyType::Player), 0);
    // Class 71 died once: the battle's count is back to 0, while the lifetime count keeps its 1.
    EXPECT_EQ(statistics.GetClassLifeDieCount(71, ePartyType::Player), 1);
    EXPECT_EQ(statistics.GetLifeDieCount(ePartyType::Player), 2);
    EXPECT_EQ(statistics.GetStartBattleCount(25), 1);
    EXPECT_EQ(statistics.GetStartBattleCount(26), 0);
}

}
