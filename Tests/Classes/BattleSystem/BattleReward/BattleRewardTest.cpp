/*
 * Tests the goals that pay money after a battle and the coins that a win brings. Single goals are
 * built from a hand-made data row and checked against the statistics and units a test has
 * arranged; both the result of the check and the change in the player's money must agree. The last
 * two tests use the level's own goals instead. Statistics, claims and money build up within a
 * test, so the order of its steps matters.
 */
#include "Classes/BattleSystem/BattleReward/BattleReward.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatisticManager.h"
#include "Tests/Support/BattleRulesTest.h"

namespace
{

constexpr int PRIZE = 7;

// One row of a goal table. The two parameters stay strings because they go into the data row as
// text, and an empty one stands for a parameter that is not set.
struct sGoalCase
{
    int Type;
    std::string Param1;
    std::string Param2;
    bool Holds;
};

class BattleReward : public cBattleRulesTest
{
protected:
    cBattleRewardManager& Rewards() const { return *_Battle->GetBattleRewardManager(); }

    // Builds the goal through the manager's own factory, so the type number picks the rule as it
    // does for real data. The row ID is 0 for every goal made here. The result is null for a type
    // the factory makes no goal for, such as 11.
    std::shared_ptr<cBattleReward> MakeReward(const sGoalCase& goal) const
    {
        const auto row = std::make_shared<cBattleRewardDO>(0, nullptr, nullptr);
        row->SetData("LevelID", _Battle->GetLevelID());
        row->SetData("RewardReqType", goal.Type);
        row->SetData("CustomParam1", goal.Param1);
        row->SetData("CustomParam2", goal.Param2);
        row->SetData("RewardMoney", PRIZE);
        return Rewards().CreateBattleReward(std::make_shared<cBattleRewardData>(row));
    }

    void ExpectPayments(std::initializer_list<sGoalCase> goals) const
    {
        for (const sGoalCase& goal : goals)
        {
            SCOPED_TRACE(testing::Message() << goal.Type << " " << goal.Param1 << " " << goal.Param2);
            // All goals made here share reward ID 0, so a claim left by one row would stand in the
            // way of the next. A claim of 0 counts as unclaimed.
            _Battle->GetLevel()->SetRewardClaim(0, 0);
            // Money is read afresh for each row because earlier rows have already paid. A goal
            // that holds must add exactly 7, and one that fails must add 0.
            const auto money = FindGameInfo()->GetMoney();
            EXPECT_EQ(MakeReward(goal)->Check(), goal.Holds);
            EXPECT_EQ(FindGameInfo()->GetMoney() - money, goal.Holds ? PRIZE : 0);
        }
    }

    void Win() const
    {
        _Battle->GetBattleCheckerManager()->AddChecker(
            BattleCheckerFactory(eBattleCheckerType::ImmediateWin, _Battle.get(), "", ""));
        _Battle->GetBattleCheckerManager()->Check();
    }
};

}

TEST_F(BattleReward, GoalsAboutWhoFoughtCountTheMainCharacterToo)
{
    Statistics().MarkCompanion(eClassType::General, eRank::SSR);
    // One marked companion meets "1" for goal 2, while an empty parameter fails.
    ExpectPayments({{5, "", "", true}, {2, "1", "", true}, {2, "", "", false}});

    // These marks add to the General above, making three: goal 2 now holds for "3" and fails for
    // "2". Goal 5 held for the SSR General alone and fails once the two C companions have joined.
    Statistics().MarkCompanion(eClassType::Swordsman, eRank::C);
    Statistics().MarkCompanion(eClassType::Priest, eRank::C);
    ExpectPayments({
        {1, "2", "4", true},
        {1, "2", "64", false},
        {2, "3", "", true},
        {2, "2", "", false},
        {3, "71", "999", true},
        {3, "71", "31", false},
        {5, "", "", false},
    });
}

TEST_F(BattleReward, GoalsAboutTheCourseOfTheBattleFollowIt)
{
    AddUnit({.Party = ePartyType::Player, .Tag = "ward"});
    Statistics().MarkDie(22, ePartyType::Enemy, true);
    // The state so far is one unhurt player unit tagged "ward" and one marked enemy death. Goals 6
    // and 9 take a tag, and the same state gives opposite answers for "chief" and "ward".
    ExpectPayments({
        {4, "", "", true},
        {6, "chief", "2", true},
        {6, "ward", "2", false},
        {7, "", "", true},
        {8, "", "", true},
        {9, "ward", "", true},
        {9, "chief", "", false},
        {10, "0", "", true},
        {12, "0", "", true},
        {12, "1", "", false},
        {13, "2", "", true},
        {13, "1", "", false},
        {15, "", "", false},
    });

    // Every step up to the win changes something the goals look at, and the table below shows
    // which of them turn. Goal 9 for "ward", for example, held while the unit was unhurt and fails
    // now, whereas goal 15 needs this second state to hold.
    AddUnit();
    BattleCharacters().FindBattleCharacter("ward")->DamageHP(1, true);
    Statistics().MarkDie(22, ePartyType::Enemy, true);
    Statistics().MarkDie(33, ePartyType::Player, true);
    _Battle->StepLevelTimeTick();
    Win();
    ExpectPayments({
        {4, "", "", true},
        {6, "chief", "2", false},
        {7, "", "", false},
        {8, "", "", false},
        {9, "ward", "", false},
        {10, "0", "", false},
        {15, "", "", true},
    });

    // The player death marked earlier passed true as its last argument and left goal 4 standing.
    // This one passes false and ends it.
    Statistics().MarkDie(21, ePartyType::Player, false);
    ExpectPayments({{4, "", "", false}});
    // No goal object comes back for this type, so ExpectPayments, which calls Check on the result,
    // cannot be used here.
    EXPECT_FALSE(MakeReward({11, "", "", false}));
}

TEST_F(BattleReward, ASecondWinPaysTheLevelsCoinsButNoGoalAgain)
{
    const auto gameInfo = FindGameInfo();
    const auto coin = gameInfo->GetCoin();
    Win();
    Rewards().Check();
    // Has to be read before the second Check, after which GetAwardCoin reports the smaller award
    // of that win. The closing sum needs both amounts.
    const int firstCoins = Rewards().GetAwardCoin();
    const auto money = gameInfo->GetMoney();
    EXPECT_FALSE(Rewards().GetReachingBattleRewards().empty());

    // Marks the level as cleared, so the next Check treats the win as a repeat: fewer coins, an
    // empty list of reached goals and unchanged money.
    _Battle->GetLevel()->Clear();
    Rewards().Check();
    EXPECT_TRUE(Rewards().GetReachingBattleRewards().empty());
    EXPECT_EQ(gameInfo->GetMoney(), money);
    EXPECT_LT(Rewards().GetAwardCoin(), firstCoins);
    EXPECT_EQ(gameInfo->GetCoin(), coin + firstCoins + Rewards().GetAwardCoin());
}

TEST_F(BattleReward, AllIsClaimedOnlyWhenNoGoalOfTheLevelIsLeft)
{
    const auto& goals = Rewards().GetBattleRewards();
    // With a single goal, "all claimed" and "any claimed" would be the same, and the last step of
    // this test would prove nothing.
    ASSERT_GT(goals.size(), 1u);
    EXPECT_FALSE(Rewards().IsAllRewardClaimed());

    for (const auto& [rewardID, goal] : goals)
        _Battle->GetLevel()->SetRewardClaim(static_cast<int>(goal->GetBattleRewardData()->GetRewardDataID()), PRIZE);
    EXPECT_TRUE(Rewards().IsAllRewardClaimed());

    // Takes back one claim while the others stay, so a check that looked for just one claimed goal
    // would fail here.
    _Battle->GetLevel()->SetRewardClaim(
        static_cast<int>(goals.begin()->second->GetBattleRewardData()->GetRewardDataID()), 0);
    EXPECT_FALSE(Rewards().IsAllRewardClaimed());
}
