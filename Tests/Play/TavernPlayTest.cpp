/*
 * Hires recruits in the tavern through its buttons and checks the price, the number of newcomers
 * and the state of the purse. VisitTavern sets the purse and opens the screen; a hire then shows
 * its result, from which the player either hires again or closes it. The tests give sums that are
 * exact or just too small, so that one hire too many or a wrong price shows up in what is left.
 * The hires that must last are checked after a kill and a new start.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/Weapon.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/MarketTest.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Stress/Disk.h"

using playtest::Driver;
using QVLib::cSingleton;

namespace
{

constexpr char ONE_FOR_COIN[] = "OnCoinSingleEnListButtonClicked";
constexpr char FIVE_FOR_COIN[] = "OnCoinMultipleEnListButtonClicked";
constexpr char ONE_FOR_MONEY[] = "OnMoneySingleEnListButtonClicked";
constexpr char FIVE_FOR_MONEY[] = "OnMoneyMultipleEnListButtonClicked";
constexpr char AGAIN[] = "cTavernAnimUI > OnAgainClicked";
constexpr char DONE[] = "cTavernAnimUI > OnCloseClicked";
constexpr char BACK[] = "cTavernUI > OnCloseButtonClicked";

using TavernPlay = cMarketTest;

// The price is looked up as a text inside the button, for example the button's name followed by "
// > 300".
bool ButtonSays(const std::string& button, int price)
{
    return screen::shows(button + " > " + std::to_string(price));
}

}

TEST_F(TavernPlay, EachOfferCostsWhatItSaysAndItsRecruitsSurviveACrash)
{
    RunGameAndKill([](Driver& game) {
        // Pays for each of the four offers exactly once: 300 + 999 coins and 6 + 26 money.
        VisitTavern(game, {1299, 32});
        const std::tuple<const char*, sPurse, std::size_t> offers[] = {{ONE_FOR_COIN, {300, 0}, 1},
                                                                       {FIVE_FOR_COIN, {999, 0}, 5},
                                                                       {ONE_FOR_MONEY, {0, 6}, 1},
                                                                       {FIVE_FOR_MONEY, {0, 26}, 5}};
        for (const auto& [button, price, count] : offers)
        {
            const sPurse before = Purse();
            // One half of each price is zero, so the sum is the number written on the button.
            EXPECT_TRUE(ButtonSays(button, price.Coin + price.Money)) << button;
            game.tap(button);
            game.waitFor(DONE);
            EXPECT_EQ(Purse(), (sPurse{before.Coin - price.Coin, before.Money - price.Money}));
            EXPECT_EQ(screen::findAll("cTavernCharacterInfo").size(), count);
            EXPECT_EQ(screen::findAll("cTavernAnimUI > cAnimator").size(), count);
            EXPECT_TRUE(ButtonSays(AGAIN, price.Coin + price.Money));
            game.tap(DONE);
        }
    });
    RunGame([](Driver&) {
        EXPECT_EQ(Purse(), sPurse{});
        // The hero and twelve recruits, 1 + 5 + 1 + 5. No spare weapon and no bare hand among them
        // means that each recruit came with a weapon in use.
        EXPECT_EQ(CountCharacters(), 13);
        EXPECT_EQ(CountSpareWeapons(), 0);
        for (const auto& character : cSingleton<cCharacterManager>::Instance()->FindAllCharacters())
            EXPECT_TRUE(character->GetWeapon());
        // Counts recruits and not batches: one single hire and one of five make 6, for coins as
        // for money.
        EXPECT_EQ(cSingleton<cStatisticManager>::Instance()->GetCoinEnlistCount(), 6);
        EXPECT_EQ(cSingleton<cStatisticManager>::Instance()->GetMoneyEnlistCount(), 6);
    });
}

TEST_F(TavernPlay, AShortPurseTakesNothing)
{
    auto& game = StartGame();
    // Enough for one hire at 300 but not for five at 999. The 299 coins left are one short of a
    // second hire, and 5 money is one short of 6.
    VisitTavern(game, {599, 5});
    EXPECT_FALSE(game.tryTap(FIVE_FOR_COIN));
    game.tap(ONE_FOR_COIN);
    game.waitFor(AGAIN);
    EXPECT_FALSE(game.tryTap(AGAIN));
    game.tap(DONE);
    EXPECT_FALSE(game.tryTap(ONE_FOR_COIN));

    // A lack of money is answered with the purchase screen, whereas a lack of coins just leaves
    // the button dead.
    game.tap(ONE_FOR_MONEY);
    game.waitFor("cIAPUI");
    EXPECT_FALSE(game.tryTap(BACK));
    EXPECT_EQ(Purse(), (sPurse{299, 5}));
    EXPECT_EQ(CountCharacters(), 2);

    SetPurse({299, 35});
    EXPECT_TRUE(screen::shows("cTavernUI > 35"));
}

TEST_F(TavernPlay, ABatchMayOverfillTheRosterButAFullOneIsRefused)
{
    auto& game = StartGame();
    while (CountCharacters() < 49)
        playtest::company::recruit(21, eRank::C);
    VisitTavern(game, {2000, 6});
    // There are 49 in the company, so one place is free and the whole batch is let in, which makes
    // 54. Room is judged before a batch and not against its size.
    game.tap(FIVE_FOR_COIN);

    for (const char* button : {AGAIN, ONE_FOR_COIN, ONE_FOR_MONEY})
    {
        game.tap(button);
        game.waitForText("Your company is full");
        game.tap("cDialogBox > OK");
        // The first refusal happens on the result screen. It has to be closed before the tavern's
        // own buttons can be reached.
        if (screen::shows(DONE))
            game.tap(DONE);
    }
    EXPECT_EQ(CountCharacters(), 54);
    // 2000 - 999 coins are left, and both sums would pay for another hire, so the refusals were
    // about room and not about the price.
    EXPECT_EQ(Purse(), (sPurse{1001, 6}));
}

TEST_F(TavernPlay, OnlyTheLatestRecruitsOpenAProfileAndNoTapFallsThrough)
{
    auto& game = StartGame();
    // More than enough for every offer, so a button that does not react is covered and not too
    // dear.
    VisitTavern(game, {9000, 90});
    EXPECT_FALSE(game.tryTap("OnMysteryButtonClicked"));
    game.tap(FIVE_FOR_COIN);
    for (const char* covered : {ONE_FOR_COIN, FIVE_FOR_MONEY, BACK, "OnMysteryButtonClicked"})
        EXPECT_FALSE(game.tryTap(covered)) << covered;

    // Numbered from 0, so this is the fifth and last of the batch.
    game.tap("OnCharacter4Clicked");
    game.waitFor("cCharacterProfileBox");
    EXPECT_FALSE(game.tryTap(AGAIN));
    game.tap("cCharacterProfileBox > OnCloseButtonClicked");
    game.tap(DONE);

    game.tap(ONE_FOR_COIN);
    // The new batch has one recruit. The fifth place must not open the profile of someone from the
    // batch before.
    game.tap("OnCharacter4Clicked");
    EXPECT_FALSE(screen::shows("cCharacterProfileBox"));
    game.tap("OnCharacter0Clicked");
    EXPECT_TRUE(screen::shows("cCharacterProfileBox"));
}

TEST_F(TavernPlay, TheFlowScriptHearsOfEachBatchOnceAndMayWithholdTheNextOffer)
{
    auto& game = StartGame();
    VisitTavern(game, {0, 18});
    // Each event adds a letter to one string, so the string tells both how often and in which
    // order the script was called.
    Lua("heard = ''; flow:OnTavernFinished(function() heard = heard .. 'T' end);"
        "flow:OnShowMainMenu(function() heard = heard .. 'M' end); flow:SuspendEnlistAgain()");

    game.tap(ONE_FOR_MONEY);
    // The script hears of the batch when its result is complete, not at the tap that pays for it.
    EXPECT_EQ(Lua("return heard"), "");
    game.waitFor(DONE);
    EXPECT_EQ(Lua("return heard"), "T");
    EXPECT_FALSE(screen::shows(AGAIN));
    game.tap(DONE);

    // The withheld offer applied to one batch: this time the result can be followed by another
    // hire.
    game.tap(ONE_FOR_MONEY);
    game.tap(AGAIN);
    game.tap(DONE);
    game.tap(BACK);
    EXPECT_FALSE(screen::shows("cTavernUI"));
    // Three batches and one return to the main menu. They used up the 18 money at 6 apiece and
    // brought three recruits to the hero.
    EXPECT_EQ(Lua("return heard"), "TTTM");
    EXPECT_EQ(Purse(), sPurse{});
    EXPECT_EQ(CountCharacters(), 4);
}

TEST_F(TavernPlay, AHireThatAFullDiskHeldBackIsSavedOnceThereIsRoomThoughNoOneTapsAgain)
{
    const std::pair<const char*, void (*)(Driver&)> waysToLeave[] = {
        {"the game is closed", [](Driver& game) { game.host().enterBackground(); }},
        {"the game is left open", [](Driver& game) { game.wait(4); }},
    };
    for (const auto& [way, leave] : waysToLeave)
    {
        SCOPED_TRACE(way);
        RunGameAndKill([this, leave = leave](Driver& game) {
            VisitTavern(game, {300, 0});
            // Counted anew on each pass, because the second way of leaving starts from the save
            // that the first one left behind.
            const int company = CountCharacters();
            playtest::disk::leaveRoomFor(0);
            game.tap(ONE_FOR_COIN);
            game.waitFor(DONE);
            EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
            playtest::disk::makeRoom();
            // Comes after room was made and without any tap, so the game has to repeat the failed
            // save by itself.
            leave(game);
            // A local variable would be lost with the killed process, so the number travels in a
            // file of the data folder.
            _DataFolder.Write("company", std::to_string(company));
        });
        RunGame([this](Driver&) {
            EXPECT_EQ(CountCharacters(), std::stoi(_DataFolder.Read("company")) + 1);
            // The price must be saved together with the recruit; one without the other would be a
            // free hire or a lost sum.
            EXPECT_EQ(Purse(), sPurse{});
        });
    }
}
