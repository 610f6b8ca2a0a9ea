/*
 * Runs the main menu with prepared game data, flow scripts and simulated input, and checks the
 * level cards, the script's hook, the gifts and whether input stays blocked. Data and scripts are
 * set before the menu opens. The captions on screen, the script's variables and the game
 * information then show the result.
 */
#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/MainMenuTest.h"

using playtest::Driver;
using QVLib::cSingleton;

using MainMenu = cMainMenuTest;

TEST_F(MainMenu, CardsShowVictoriesClaimedGemsAndLocks)
{
    Driver& game = StartGame();
    const auto level = cSingleton<cLevelManager>::Instance()->FindLevel(1);
    level->Clear();
    level->SetRewardClaim(1, 3);
    // The reward label shows the sum over the rewards of level 1, whatever part of it is already
    // claimed.
    int total = 0;
    for (const auto& entry : cSingleton<cBattleRewardDataManager>::Instance()->FindBattleReward(1))
        total += entry.second->GetRewardMoney();
    // At team level 2 the second card is open and its background slot empty, while the third is
    // still locked and has its slot filled.
    GameInfo().SetTeamLevel(2);
    OpenMenu(game);

    EXPECT_EQ(screen::captionOf(game.waitFor("cLevelSlot[0] > _ClaimedMoneyLabel")), "3");
    EXPECT_EQ(screen::captionOf(game.waitFor("cLevelSlot[0] > _RewardMoneyLabel")), std::to_string(total));
    EXPECT_FALSE(screen::shows("cLevelSlot[0] > _NormalBG"));
    EXPECT_FALSE(screen::shows("cLevelSlot[1] > _WinBG"));
    EXPECT_TRUE(game.waitFor("cLevelSlot[1] > _BackgroundSlot").children().empty());
    EXPECT_FALSE(game.waitFor("cLevelSlot[2] > _BackgroundSlot").children().empty());
}

TEST_F(MainMenu, TheFlowScriptHearsOfTheMenuBeforeTheCountdownIsSet)
{
    SetFlowScript(R"(
        shown = ""
        flow:OnShowMainMenu(function() shown = shown .. tostring(flow:IsLoginRewardTimeReady()) end))");
    Driver& game = StartGame();
    EXPECT_EQ(Lua("return tostring(flow:IsLoginRewardTimeReady())"), "false");

    GameInfo().SetLastLoginRewardTime(1000);
    OpenMenu(game);
    game.tap("OnSettingButtonClicked");
    game.tap("cSettingUI > OnCloseButtonClicked");
    // A single "true" means that the hook ran once, before the countdown was set, and that opening
    // and closing the settings did not run it again.
    EXPECT_EQ(Lua("return shown"), "true");
    EXPECT_EQ(Lua("return tostring(flow:IsLoginRewardTimeReady())"), "false");
}

TEST_F(MainMenu, GiftsWaitWhenTheFlowScriptLeavesTheMenuAtOnce)
{
    SetFlowScript("flow:OnShowMainMenu(function() flow:GoTitleState() end)");
    Driver& game = StartGame();
    GameInfo().IncreaseSystemReward(50);
    // The hook goes back to the title at once, so the 50 has to stay unclaimed instead of being
    // paid out in a menu that is on its way out.
    game.tap("cTitleScreen > OnClicked");
    game.wait(1);

    EXPECT_TRUE(screen::shows("cTitleScreen"));
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(GameInfo().GetSystemReward(), 50);
}

TEST_F(MainMenu, AButtonReleasedBetweenTwoStatesDoesNothing)
{
    Driver& game = StartGame();
    OpenMenu(game);
    // Kept as a point, because the button itself is gone by the time the finger is lifted.
    const engine::Point button = screen::centreOf(*screen::find("OnSettingButtonClicked"));
    game.press(button);
    GameSystem().GoTitleState();
    game.waitUntil([] { return !GameSystem().GetMainMenuSystem(); }, "the menu to be released");
    game.release(button);

    OpenMenu(game);
    EXPECT_FALSE(screen::shows("cSettingUI"));
}

TEST_F(MainMenu, AnUnreadableRewardCardLeavesNoBlocker)
{
    _Overlay.Write("UI/CCB/LoginRewardUI.ccbi", "<layout>");
    Driver& game = StartGame();
    OpenMenu(game);
    game.tap(GIFT_BUTTON);
    game.wait(1);

    // The broken layout has to be reported, but the claim must not go through: the next reward is
    // still number 1.
    EXPECT_FALSE(game.takeProblems().empty());
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(GameInfo().GetNextLoginRewardID(), 1u);
}
