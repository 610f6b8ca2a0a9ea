/*
 * Gives the game a chosen purse and team level, enters the main menu and opens the tavern or the
 * shrine. Both visits go through EnterMainMenu, which changes the records before it changes the
 * state.
 */
#include "Tests/Support/MarketTest.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"

using QVLib::cSingleton;

void cMarketTest::VisitTavern(playtest::Driver& game, sPurse purse)
{
    EnterMainMenu(game, purse, 1);
    game.tap("OnTavernButtonClicked");
}

void cMarketTest::VisitShrine(playtest::Driver& game, sPurse purse, int teamLevel)
{
    EnterMainMenu(game, purse, teamLevel);
    game.tap("OnMysteryButtonClicked");
}

cMarketTest::sPurse cMarketTest::Purse()
{
    return {GameInfo().GetCoin(), GameInfo().GetMoney()};
}

void cMarketTest::SetPurse(sPurse purse)
{
    // The records take differences, not totals: with 30 coins and a goal of 100, 70 are added, and
    // a lower goal gives a negative amount.
    GameInfo().ModifyCoin(purse.Coin - GameInfo().GetCoin());
    GameInfo().ModifyMoney(purse.Money - GameInfo().GetMoney());
}

int cMarketTest::CountCharacters()
{
    return static_cast<int>(cSingleton<cCharacterManager>::Instance()->FindAllCharacters().size());
}

int cMarketTest::CountSpareWeapons()
{
    return static_cast<int>(cSingleton<cWeaponManager>::Instance()->FindUnequippedWeapon().size());
}

cTavernManager& cMarketTest::Tavern()
{
    // The manager belongs to the main menu's system, so the menu must have been entered first.
    return *GameSystem().GetMainMenuSystem()->GetTavernManager();
}

cMysteryManager& cMarketTest::Mystery()
{
    return *GameSystem().GetMainMenuSystem()->GetMysteryManager();
}

void cMarketTest::EnterMainMenu(playtest::Driver& game, sPurse purse, int teamLevel)
{
    // Compared before the setters run, since afterwards both sides would be equal. A second visit
    // with the same values therefore saves nothing and leaves the disk as it was.
    const bool isChanged = GameInfo().GetTeamLevel() != teamLevel || !(Purse() == purse);
    GameInfo().SetTeamLevel(teamLevel);
    SetPurse(purse);
    // What the test set up is saved, as the game would have saved it, before the player acts.
    if (isChanged)
        cData::Instance()->SaveEverything();
    GameSystem().GoMainState();
    game.wait(1);
}
