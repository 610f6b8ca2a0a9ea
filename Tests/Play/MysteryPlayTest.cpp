/*
 * Plays the shrine's weapon draws through the real screens, checking purse, spare weapons and
 * script callbacks. A purse is written as coins first and money second, so {200, 10} pays for
 * exactly one draw of each kind. Prices, a full armoury and a killed game are each covered by a
 * test of their own.
 */
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/MarketTest.h"

using playtest::Driver;

namespace
{

constexpr char COIN_DRAW[] = "OnCoinRandomClicked";
constexpr char MONEY_DRAW[] = "OnRandomClicked";
constexpr char TAKE[] = "cMysteryResultUI > OnOKClicked";
constexpr char BACK[] = "cMysteryUI > OnCloseButtonClicked";

using MysteryPlay = cMarketTest;

cWeaponManager& Weapons()
{
    return *QVLib::cSingleton<cWeaponManager>::Instance();
}

}

TEST_F(MysteryPlay, APrizeIsKeptEvenIfTheGameDiesBeforeItIsTaken)
{
    // The kill follows the second draw at once, with its prize not yet taken, so the next run
    // finds only what the draws themselves saved.
    RunGameAndKill([](Driver& game) {
        VisitShrine(game, {200, 10});
        Lua("heard = 0; flow:OnMysteryFinished(function() heard = heard + 1 end)");
        EXPECT_TRUE(screen::shows("OnCoinRandomClicked > 200"));
        EXPECT_TRUE(screen::shows("OnRandomClicked > 10"));

        game.tap(COIN_DRAW);
        EXPECT_FALSE(game.tryTap(MONEY_DRAW));
        EXPECT_FALSE(game.tryTap(BACK));
        // The game starts without spare weapons, so the front one is the prize just drawn.
        game.waitForText(cLanguageManager::Instance()->GetWeaponName(*Weapons().FindUnequippedWeapon().front()));
        game.tap(TAKE);
        EXPECT_EQ(Lua("return heard"), "1");

        // With the count at 30 this draw has to give the God weapon that the second run counts.
        GameInfo().SetMysteryMisfortuneCount(30);
        game.tap(MONEY_DRAW);
    });
    RunGame([](Driver&) {
        EXPECT_EQ(Purse(), sPurse{});
        EXPECT_EQ(CountSpareWeapons(), 2);
        EXPECT_EQ(std::ranges::count(Weapons().FindUnequippedWeapon(), eWeaponType::God, &cWeapon::GetWeaponType), 1);
    });
}

TEST_F(MysteryPlay, AShortPurseTakesNothing)
{
    auto& game = StartGame();
    VisitShrine(game, {199, 9});
    // Each balance is one short: 199 coins leave the coin button dead, while 9 money still takes
    // the tap but leads to the purchase screen.
    EXPECT_FALSE(game.tryTap("OnTavernButtonClicked"));
    EXPECT_FALSE(game.tryTap(COIN_DRAW));
    game.tap(MONEY_DRAW);
    game.waitFor("cIAPUI");
    EXPECT_EQ(Purse(), (sPurse{199, 9}));
    EXPECT_EQ(CountSpareWeapons(), 0);

    SetPurse({199, 39});
    EXPECT_TRUE(screen::shows("cMysteryUI > 39"));
}

TEST_F(MysteryPlay, TheHundredthSpareWeaponIsTheLast)
{
    auto& game = StartGame();
    // Starting from 99, one draw reaches the limit of 100. The 200 coins left would pay for
    // another, so only the limit can refuse it.
    while (CountSpareWeapons() < 99)
        Weapons().AddWeapon({1020, eWeaponType::Common, ePartyType::Player, true});
    VisitShrine(game, {400, 10});
    game.tap(COIN_DRAW);
    game.tap(TAKE);

    for (const char* button : {COIN_DRAW, MONEY_DRAW})
    {
        game.tap(button);
        game.waitForText("Your armoury is full");
        game.tap("cDialogBox > OK");
    }
    EXPECT_EQ(CountSpareWeapons(), 100);
    EXPECT_EQ(Purse(), (sPurse{200, 10}));

    Lua("flow:OnShowMainMenu(function() heard = 'menu' end)");
    game.tap(BACK);
    EXPECT_FALSE(screen::shows("cMysteryUI"));
    EXPECT_EQ(Lua("return heard"), "menu");
}
