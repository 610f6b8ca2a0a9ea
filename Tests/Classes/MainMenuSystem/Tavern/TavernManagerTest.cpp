/*
 * Recruits characters in the tavern for coins or money and checks ranks, classes, payment and the
 * script hooks. A recruit's rank comes from a reservation if there is one, then from the hook of
 * the currency, and otherwise from the odds. Start installs a small script that exposes the tavern
 * to Lua, and DrawRanks recruits a batch and clears it away again. The enlisted counts survive
 * that clearing, which the tests of the scripts rely on.
 */
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/MarketTest.h"

using QVLib::cSingleton;
using testing::_;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Le;

namespace
{

cCharacterManager& Characters()
{
    return *cSingleton<cCharacterManager>::Instance();
}

class TavernManager : public cMarketTest
{
protected:
    // The script has to be in place before the game starts. It replaces the game's own tavern
    // script and leaves a global named tavern, through which later Lua calls reach the manager.
    void Start(const std::string& hooks = "")
    {
        AddScript("Script/tavern.zem", "tavern = cTavern(g_Tavern); " + hooks);
        VisitTavern(StartGame(), {1'000'000, 100'000});
    }

    /// Oldest first.
    static std::vector<std::shared_ptr<cCharacter>> Recruits()
    {
        auto recruits = Characters().FindAllCharacters();
        // The main character is no recruit and must not be sent away by DrawRanks.
        std::erase(recruits, Characters().FindCharacter(MAIN_CHARACTER_TAG));
        // IDs grow with each recruit, so this gives the order of enlistment, which the expected
        // rank lists depend on.
        std::ranges::sort(recruits, {}, &cCharacter::GetCharacterID);
        return recruits;
    }

    /// Recruits five, then sends every recruit away again and gives their ranks.
    static std::vector<eRank> DrawRanks(bool (cTavernManager::*enlist)(unsigned))
    {
        (Tavern().*enlist)(5);
        std::vector<eRank> ranks;
        for (const auto& recruit : Recruits())
        {
            ranks.push_back(recruit->GetRank());
            Characters().RemoveCharacter(recruit->GetCharacterID());
            // The removal is saved at once for each recruit, so the next batch starts from the
            // main character alone.
            cData::Instance()->SaveAction({recruit->GetRow()});
        }
        return ranks;
    }
};

}

TEST_F(TavernManager, RanksFollowTheOddsOfTheirCurrency)
{
    Start();
    std::vector<eRank> forCoin;
    std::vector<eRank> forMoney;
    for (int draw = 0; draw < 50'000; ++draw)
    {
        forCoin.push_back(Tavern().ChooseRank(cTavernManager::eCurrency::Coin));
        forMoney.push_back(Tavern().ChooseRank(cTavernManager::eCurrency::Money));
    }
    // The two currencies share just rank A: coins do not reach R or above, and money does not fall
    // below A.
    ExpectShares(forCoin, {{eRank::A, 0.0749}, {eRank::B, 0.3744}, {eRank::C, 0.5507}});
    ExpectShares(forMoney, {{eRank::SSR, 0.0224}, {eRank::SR, 0.0448}, {eRank::R, 0.3731}, {eRank::A, 0.5597}});
}

TEST_F(TavernManager, ClassesFollowTheirOddsButNeverComeThreeToABatch)
{
    Start();
    std::vector<int> entries;
    // Batches of one, because the limit of two per class would shift the shares in larger ones.
    for (int draw = 0; draw < 20'000; ++draw)
        entries.push_back(Tavern().RandomIndexArray(1).front());
    ExpectShares(entries, {{0, 0.3448}, {1, 0.1725}, {2, 0.0689}, {3, 0.069}, {4, 0.2414}, {5, 0.1034}});

    auto largest = Tavern().RandomIndexArray(12);
    std::ranges::sort(largest);
    // Six entries at two each make 12, so the largest batch holds each entry exactly twice, and 13
    // cannot be filled.
    EXPECT_THAT(largest, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5));
    EXPECT_TRUE(Tavern().RandomIndexArray(13).empty());
}

TEST_F(TavernManager, ReservationsComeBeforeTheHookAndAnImpossibleRankIsDrawn)
{
    Start("tavern:OnCoinEnlist(function() return 4 end)");
    // Both reservations go to the same recruit, the first. No rank is reserved, so the hook's 4
    // gives it SR.
    Lua("flow:PushTavernClassID(61); flow:PushTavernWeaponDataID(4060)");
    ASSERT_TRUE(Tavern().CoinEnlist(1));
    EXPECT_EQ(Recruits().front()->GetClassData()->GetClassType(), eClassType::Wizard);
    EXPECT_EQ(Recruits().front()->GetWeapon()->GetWeaponData()->GetWeaponDataID(), 4060u);

    Lua("flow:PushTavernRank(5); flow:PushTavernRank(3); flow:PushTavernRank(6)");
    // The list starts with the SR from before. The reserved 5 and 3 give SSR and R; 6 is no rank,
    // so that recruit falls back to the coin odds, A at best, and not to the hook. The last two
    // get the hook's 4, SR.
    EXPECT_THAT(DrawRanks(&cTavernManager::CoinEnlist),
                ElementsAre(eRank::SR, eRank::SSR, eRank::R, Le(eRank::A), eRank::SR, eRank::SR));
}

TEST_F(TavernManager, OnlyRecruitsThatCouldBeMadeArePaidForAndCounted)
{
    Start();
    SetPurse({999, 0});
    const auto weaponCount = [] { return cSingleton<cWeaponManager>::Instance()->FindAllWeapons().size(); };
    const std::size_t weaponsBefore = weaponCount();

    Lua("flow:PushTavernClassID(999)");
    // The reserved class does not exist, so the single recruit cannot be made and the purse stays
    // at 999.
    EXPECT_FALSE(Tavern().CoinEnlist(1));
    EXPECT_FALSE(Tavern().CoinEnlist(4000));
    EXPECT_EQ(Purse().Coin, 999);

    // Weapon 7 and class 21 meet in the first recruit, which fails for its weapon; the second
    // fails for class 999. Three of the five remain.
    Lua("flow:PushTavernWeaponDataID(7); flow:PushTavernClassID(21); flow:PushTavernClassID(999)");
    EXPECT_TRUE(Tavern().CoinEnlist(5));
    EXPECT_EQ(Recruits().size(), 3u);
    // One weapon for each recruit that was made; the two failures must leave none behind.
    EXPECT_EQ(weaponCount(), weaponsBefore + 3);
    EXPECT_EQ(Purse().Coin, 999 - 599);
    EXPECT_EQ(Lua("return tavern:GetCoinEnlistedCount()"), "3");
}

TEST_F(TavernManager, AHookThatGivesNoRankLeavesTheOddsInForce)
{
    Start();
    // None of these counts as a rank. Read as a number, '1' would be B, which the money odds do
    // not contain, so a conversion would show up.
    for (const std::string body : {"return -1", "", "return true", "return '1'", "return 9", "error('boom')"})
    {
        Lua("tavern:OnMoneyEnlist(function() " + body + " end)");
        EXPECT_THAT(DrawRanks(&cTavernManager::MoneyEnlist), Each(AnyOf(eRank::A, eRank::R, eRank::SR, eRank::SSR)))
            << body;
    }
    // The hook that raises an error is reported; the other bodies must pass without a problem of
    // their own.
    EXPECT_THAT(Game().takeProblems(), Each(HasSubstr("boom")));
}

TEST_F(TavernManager, TheScriptReadsCountsFromBeforeTheRecruitThatItDecides)
{
    // The second OnCoinEnlist replaces the first, or error would be called. One extra argument to
    // a count, such as 'ignored', is accepted.
    Start("tavern:OnCoinEnlist(error); tavern:OnCoinEnlist(function() return tavern:GetCoinEnlistedCount() end);"
          "tavern:OnMoneyEnlist(function() return 5 - tavern:GetMoneyEnlistedCount('ignored') end)");
    // The count is read before each recruit and gives 0, 1, 2, 3, 4 within one batch, hence C, B,
    // A, R, SR.
    EXPECT_THAT(DrawRanks(&cTavernManager::CoinEnlist), ElementsAre(eRank::C, eRank::B, eRank::A, eRank::R, eRank::SR));

    const int before = std::stoi(Lua("return tavern:GetCharacterCount(5)"));
    Tavern().MoneyEnlist(5);
    // The money hook returns 5, 4, 3, 2, 1, so one recruit is SSR, rank 5. The argument 5.9 is cut
    // down to 5.
    EXPECT_EQ(std::stoi(Lua("return tavern:GetCharacterCount(5.9)")), before + 1);
    EXPECT_EQ(Lua("return tavern:GetTeamLevel()"), "1");
}

TEST_F(TavernManager, TheScriptsBadCallsAreRefusedByName)
{
    Start("tavern:OnCoinEnlist(function() return 3 end)");
    const std::pair<std::string, std::string> calls[] = {
        {"OnCoinEnlist(print, 1)", "OnCoinEnlist - Invalid parameter."},
        {"OnMoneyEnlist(1)", "OnMoneyEnlist - Invalid parameter."},
        {"GetCharacterCount()", "GetCharacterCount"},
        {"GetCharacterCount(1, 2)", "GetCharacterCount"},
        {"GetMoneyEnlistedCount(1, 2)", "GetMoneyEnlistedCount"},
        {"GetCoinEnlistedCount(1, 2)", "GetCoinEnlistedCount"},
        {"GetTeamLevel(1)", "GetTeamLevel"}};
    for (const auto& [call, message] : calls)
        EXPECT_EQ(Lua("tavern:" + call), message);
    // The refused calls leave the hook from Start in place, still answering 3.
    EXPECT_EQ(Tavern().GetCoinScriptRank(), 3);
}

TEST_F(TavernManager, AScriptValueWithoutALivingManagerSetsNoHook)
{
    Start();
    Lua("stale = tavern");
    GameSystem().GoTitleState();
    Game().wait(1);
    // With the tavern gone, even the wrong argument 1 raises no error, and the team level can
    // still be read.
    EXPECT_EQ(Lua("stale:OnCoinEnlist(1); cTavern(g_Tavern):OnCoinEnlist(1); return stale:GetTeamLevel()"), "1");

    VisitTavern(Game(), {});
    // A value from the earlier tavern, an empty one and one built from the wrong object: none may
    // set a hook on the new manager.
    Lua("for _, value in ipairs{stale, cTavern(), cTavern:new(flow)} do value:OnCoinEnlist(function() return 5 end) "
        "end");
    EXPECT_EQ(Tavern().GetCoinScriptRank(), -1);
}

TEST_F(TavernManager, TheGamesOwnScriptFavoursTheFirstAndTheTwentiethForMoney)
{
    // Start is left out here, so the game's own tavern script stays in force.
    VisitTavern(StartGame(), {0, 1000});
    EXPECT_THAT(DrawRanks(&cTavernManager::MoneyEnlist), ElementsAre(eRank::R, _, _, _, _));
    DrawRanks(&cTavernManager::MoneyEnlist);
    DrawRanks(&cTavernManager::MoneyEnlist);
    // Fifteen recruits have been enlisted for money, and the script has no wish for the sixteenth.
    EXPECT_EQ(Tavern().GetMoneyScriptRank(), -1);

    Lua("for _ = 1, 4 do flow:PushTavernRank(2) end");
    // Reservations settle numbers 16 to 19, so the last of this batch is the twentieth, whose SR
    // comes from the script.
    EXPECT_EQ(DrawRanks(&cTavernManager::MoneyEnlist).back(), eRank::SR);
}
