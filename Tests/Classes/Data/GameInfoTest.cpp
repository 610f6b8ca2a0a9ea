/*
 * Takes the player's record through saves, restarts and direct edits of the stored row, to check
 * how amounts are stored, how older formats are converted, how days are counted and when a change
 * is refused. The fixture replaces the clock, so elapsed days come from _Now and not from real
 * time.
 */
#include "Classes/Data/GameInfoManager.h"

#include "Classes/Data/LoginRewardDataManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Clock.h"
#include "Tests/Support/GameDataTest.h"

using namespace std::chrono_literals;

namespace
{

class PlayerRecord : public cGameDataTest
{
protected:
    PlayerRecord()
    {
        // The source reads _Now at each call, so a test moves time by changing the field. It
        // captures this and has to be removed before the fixture is gone.
        engine::clock::setSource([this] { return _Now; });
    }
    ~PlayerRecord() override { engine::clock::setSource({}); }

    std::chrono::microseconds _Now = 1'750'000'000s;
};

TEST_F(PlayerRecord, StartsWithEmptyPursesThatAreNotStoredInTheClear)
{
    const auto row = GameInfo()->GetRow();
    EXPECT_GE(row->GetSecurity(), std::int64_t{1} << 32);
    // A purse of zero is stored as the complement of the row's key, so the column does not show a
    // plain 0.
    EXPECT_EQ(row->GetMoney(), ~row->GetSecurity());
    EXPECT_EQ(GameInfo()->GetMoney(), 0);
    EXPECT_EQ(GameInfo()->GetSystemReward(), 0);
    EXPECT_EQ(GameInfo()->GetTeamLevel(), 0);
    EXPECT_EQ(engine::Audio::instance().musicVolume(), GameInfo()->GetBGMVolume());
}

TEST_F(PlayerRecord, OlderFormatsKeepTheirAmounts)
{
    SaveAndRestart();
    EditSave("UPDATE game_info SET Version = 0, Security = 0, Money = 40, Coin = 41, PurchaseMondy = 42, "
             "ReferralReward = 43, SystemReward = 44");
    // Saves the converted amounts and reads them again, which shows that they are not taken for
    // the old format a second time.
    SaveAndRestart();
    EXPECT_EQ(GameInfo()->GetMoney(), 40);
    EXPECT_EQ(GameInfo()->GetCoin(), 41);
    EXPECT_EQ(GameInfo()->GetReferralReward(), 43);
    EXPECT_EQ(GameInfo()->GetSystemReward(), 44);

    // In version 1 SystemReward is still a plain number, while the purchase money is already
    // converted and stays 42.
    EditSave("UPDATE game_info SET Version = 1, SystemReward = 9");
    EXPECT_EQ(GameInfo()->GetPurchaseMoney(), 42);
    EXPECT_EQ(GameInfo()->GetSystemReward(), 9);
}

TEST_F(PlayerRecord, EachWholeDayBetweenOpeningsEarnsASkillRefresh)
{
    // Each entry moves the clock on from the previous opening. 53 hours hold two whole days, so 3
    // becomes 5; 20 hours hold none. A clock set back a day takes one off, and ten days further
    // back change nothing.
    const std::pair<std::chrono::hours, int> openings[] = {{0h, 3}, {53h, 5}, {20h, 5}, {-24h, 4}, {-240h, 4}};
    for (const auto& [elapsed, refreshes] : openings)
    {
        _Now += elapsed;
        SaveAndRestart();
        EXPECT_EQ(GameInfo()->GetSkillRefreshRemainder(), refreshes) << elapsed.count();
    }
}

TEST_F(PlayerRecord, NoPurseIsOverdrawnAndOnlyAcceptedMoneyChangesAreAnnounced)
{
    std::vector<std::int64_t> announced;
    auto& center = The<QVLib::cEventDispatcherCenter>();
    const auto handler = center.RegisterEventHandler<cMoneyModifiedEventHandler>([&](const cGameInfo& info) {
        announced.push_back(info.GetMoney());
        return true;
    });

    EXPECT_TRUE(GameInfo()->ModifyMoney(5));
    EXPECT_TRUE(GameInfo()->ModifyMoney(0));
    EXPECT_FALSE(GameInfo()->ModifyMoney(-6));
    EXPECT_TRUE(GameInfo()->ModifyMoney(-5));
    EXPECT_TRUE(GameInfo()->ModifyCoin(1));
    EXPECT_FALSE(GameInfo()->ModifyCoin(-2));
    EXPECT_FALSE(GameInfo()->ModifyCureRemainder(-1));

    // The change of 0 is accepted and announced, giving the second 5; the refused -6 and the coin
    // changes leave no entry.
    EXPECT_EQ(announced, (std::vector<std::int64_t>{5, 5, 0}));
    center.UnregisterEventHandler(handler);
}

TEST_F(PlayerRecord, KeepsItsFirstInviteCodeAndIgnoresNegativeRewards)
{
    GameInfo()->SetInviteCode("FIRST");
    GameInfo()->SetInviteCode("SECOND");
    GameInfo()->IncreaseReferralReward(7);
    GameInfo()->IncreaseReferralReward(-3);

    EXPECT_EQ(GameInfo()->GetInviteCode(), "FIRST");
    EXPECT_EQ(GameInfo()->GetReferralReward(), 7);
}

TEST_F(PlayerRecord, WalksTheLoginRewardChainToItsEnd)
{
    EXPECT_EQ(The<cLoginRewardDataManager>().GetCurrentLoginRewardData()->GetLoginRewardDataID(), 1u);
    EXPECT_EQ(The<cLoginRewardDataManager>().GetNextLoginRewardData()->GetLoginRewardDataID(), 2u);

    // 30 is the chain's last reward: it can still be current but has no successor.
    GameInfo()->SetNextLoginRewardID(30);
    EXPECT_NE(The<cLoginRewardDataManager>().GetCurrentLoginRewardData(), nullptr);
    EXPECT_EQ(The<cLoginRewardDataManager>().GetNextLoginRewardData(), nullptr);

    SaveAndRestart();
    EditSave("UPDATE game_info SET NextLoginRewardID = -1");
    // The stored -1 reads back as the unsigned value that marks the end of the chain.
    EXPECT_EQ(GameInfo()->GetNextLoginRewardID(), NO_LOGIN_REWARD_ID);
    EXPECT_EQ(The<cLoginRewardDataManager>().GetCurrentLoginRewardData(), nullptr);
}

}
