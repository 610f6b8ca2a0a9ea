/*
 * Plays the shrine's two kinds of draw, one paid with money and one with coins, and checks their
 * odds, their prices, the guaranteed God weapon and the reservations made by script. The tests
 * open the shrine with Start, and Draw finds a prize among the unequipped weapons and removes it.
 * The purse and the misfortune count carry over from one draw to the next.
 */
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/MainMenuSystem/Mystery/MysteryResultUI.h"
#include "Tests/Support/MarketTest.h"

#include <set>

using testing::ElementsAreArray;

namespace
{

// Relies on the player having no unequipped weapon when the shrine opens, since Draw takes the
// first one it finds for the prize.
class MysteryManager : public cMarketTest
{
protected:
    /// A grade of None stands for a cure charge.
    struct sPrize
    {
        eWeaponType Grade = eWeaponType::None;
        std::shared_ptr<cWeaponData> Data;
    };

    // At 200 coins or 10 money a draw, this purse pays for 5,000 coin draws and 10,000 money
    // draws, so the loops below do not run out.
    void Start(int teamLevel = 1) { VisitShrine(StartGame(), {1'000'000, 100'000}, teamLevel); }

    /// Throws the prize away again.
    sPrize Draw(bool (cMysteryManager::*draw)())
    {
        EXPECT_TRUE((Mystery().*draw)());
        if (auto* result = screen::find<cMysteryResultUI>())
            result->Close();
        Game().step();

        const auto weapons = QVLib::cSingleton<cWeaponManager>::Instance();
        const auto spare = weapons->FindUnequippedWeapon();
        if (spare.empty())
            return {};
        const sPrize prize{spare.front()->GetWeaponType(), spare.front()->GetWeaponData()};
        // Without the removal, the next draw could find this weapon instead of its own.
        weapons->RemoveWeapon(spare.front()->GetWeaponID());
        cData::Instance()->SaveAction(spare.front()->GetRows());
        return prize;
    }
};

}

TEST_F(MysteryManager, PrizesFollowTheOddsOfTheirCurrency)
{
    Start();
    std::vector<eWeaponType> forCoin;
    std::vector<eWeaponType> forMoney;
    for (int draw = 0; draw < 50'000; ++draw)
    {
        const bool isWeapon = cMysteryManager::RandomItemType() == cMysteryManager::eItemType::Weapon;
        // Weapon or cure is decided first, then the grade. Counting cures as None makes the four
        // money shares add up to 1: weapons take 0.8025 of it, and Fine's 0.5984 is about 0.746 of
        // that.
        forMoney.push_back(isWeapon ? cMysteryManager::RandomWeaponType() : eWeaponType::None);
        forCoin.push_back(cMysteryManager::CoinRandomWeaponType());
    }
    using enum eWeaponType;
    ExpectShares(forCoin, {{Common, 0.7634}, {Fine, 0.1908}, {Rare, 0.0458}});
    ExpectShares(forMoney, {{Fine, 0.5984}, {Rare, 0.1646}, {God, 0.0395}, {None, 0.1975}});
}

TEST_F(MysteryManager, ThirtyMoneyDrawsWithoutAGodWeaponGuaranteeOne)
{
    Start();
    for (int draw = 0; draw < 20; ++draw)
    {
        // One short of the guarantee. If the coin draw reset the count, a miss after it would
        // leave 1 and not 30. A God weapon may also come by luck at once, and then the count is 0
        // without a second draw.
        GameInfo().SetMysteryMisfortuneCount(29);
        Draw(&cMysteryManager::CoinRandomItem);
        if (Draw(&cMysteryManager::RandomItem).Grade != eWeaponType::God)
        {
            ASSERT_EQ(GameInfo().GetMysteryMisfortuneCount(), 30);
            ASSERT_EQ(Draw(&cMysteryManager::RandomItem).Grade, eWeaponType::God);
        }
        EXPECT_EQ(GameInfo().GetMysteryMisfortuneCount(), 0);
    }
}

TEST_F(MysteryManager, WeaponsSuitTheTeamLevelAtTheOpening)
{
    Start();
    const std::pair<int, std::set<int>> windows[] = {{3, {1}},       {4, {4, 7}}, {9, {7, 10}}, {12, {10}},
                                                     {13, {10, 16}}, {20, {16}},  {21, {23}},   {40, {23}}};
    for (const auto& [teamLevel, weaponLevels] : windows)
    {
        // The shrine is closed and opened again because the choice of weapons follows the team
        // level at the opening.
        Mystery().SetIsActive(false);
        GameInfo().SetTeamLevel(teamLevel);
        cData::Instance()->SaveEverything();
        Mystery().SetIsActive(true);
        std::set<int> seen;
        // Twelve draws must show each level of the window at least once: team level 4 has to yield
        // both 4 and 7, and nothing else.
        for (int draw = 0; draw < 12; ++draw)
            seen.insert(Draw(&cMysteryManager::CoinRandomItem).Data->GetLevel());
        EXPECT_THAT(seen, ElementsAreArray(weaponLevels)) << teamLevel;
    }
}

TEST_F(MysteryManager, ADrawThatGivesNothingCostsNothingAndKeepsTheGuarantee)
{
    Start(0);
    const sPurse before = Purse();
    GameInfo().SetMysteryMisfortuneCount(30);
    // Called directly, because Draw expects success and at team level 0 neither kind of draw finds
    // a prize.
    EXPECT_FALSE(Mystery().RandomItem());
    EXPECT_FALSE(Mystery().CoinRandomItem());

    Lua("flow:ReserveMysteryWeapon(7, 1)");
    EXPECT_FALSE(Mystery().RandomItem());
    EXPECT_EQ(Purse(), before);
    EXPECT_EQ(GameInfo().GetMysteryMisfortuneCount(), 30);
}

TEST_F(MysteryManager, AReservedWeaponIsSoldOnceAndLeavesTheCounterAlone)
{
    Start();
    // Exactly one draw of each kind, 200 coins and 10 money, so the purse has to be empty at the
    // end.
    SetPurse({200, 10});
    Lua("flow:ReserveMysteryWeapon(23010, 2); flow:ReserveMysteryWeapon(0, 1); flow:ReserveMysteryWeapon(1010, -1)");
    const sPrize reserved = Draw(&cMysteryManager::RandomItem);
    EXPECT_EQ(reserved.Data->GetWeaponDataID(), 23010u);
    EXPECT_EQ(reserved.Grade, eWeaponType::Rare);
    // An ordinary money draw without a God weapon would have raised the count to 1.
    EXPECT_EQ(GameInfo().GetMysteryMisfortuneCount(), 0);

    EXPECT_EQ(Draw(&cMysteryManager::CoinRandomItem).Data->GetLevel(), 1);
    EXPECT_EQ(Purse(), sPurse{});
}
