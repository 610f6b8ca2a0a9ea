/*
 * Drives the game's flow from Lua and checks both directions of that link. Scripts register
 * handlers on the flow object, the game's notifications ask them, and a handler's result decides
 * whether the game's own continuation runs. The script's methods in turn change states, open
 * popups and read game data. SetFlowScript has to come before StartGame to take part in the start,
 * while Lua runs a piece of script in the game that is already running.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/ScriptedGameTest.h"

using QVLib::cSingleton;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class FlowScript : public cScriptedGameTest
{
protected:
    static cFlowControlSystem& Flow() { return *cSingleton<cFlowControlSystem>::Instance(); }

    // GoMainState only requests the change, so the game has to run on before the main menu can be
    // used.
    void GoToMainMenu()
    {
        GameSystem().GoMainState();
        Game().wait(1);
    }
};

}

TEST_F(FlowScript, EachHookAsksItsOwnLatestHandler)
{
    StartGame();
    // All the hooks share one signature, so a single member pointer type can hold them.
    const std::pair<std::string, decltype(&cFlowControlSystem::NotifyOnGameLoaded)> hooks[] = {
        {"OnGameLoaded", &cFlowControlSystem::NotifyOnGameLoaded},
        {"OnStoryEnded", &cFlowControlSystem::NotifyOnStoryEnded},
        {"OnShowMainMenu", &cFlowControlSystem::NotifyOnShowMainMenu},
        {"OnBattleSetup", &cFlowControlSystem::NotifyOnBattleSetup},
        {"OnBattleStarted", &cFlowControlSystem::NotifyOnBattleStarted},
        {"OnBattleEnded", &cFlowControlSystem::NotifyOnBattleEnded},
        {"OnMysteryFinished", &cFlowControlSystem::NotifyOnMysteryFinished},
        {"OnTavernFinished", &cFlowControlSystem::NotifyOnTavernFinished}};
    // The error function is registered first and must be replaced by the second handler; the name
    // stored in asked tells which hook was answered.
    for (const auto& [name, notify] : hooks)
        Lua("flow:" + name + "(error); flow:" + name + "(function() asked = '" + name + "' end)");
    // Runs only after every hook has its handler, so that a notification which reached another
    // hook's handler would leave the wrong name.
    for (const auto& [name, notify] : hooks)
    {
        (Flow().*notify)(nullptr);
        EXPECT_EQ(Lua("return asked"), name);
    }
}

TEST_F(FlowScript, OnlyANonZeroResultTakesOver)
{
    StartGame();
    // The flag tells whether the game's continuation runs. Only a number other than 0 or the value
    // true holds it back; the string '1' does not count, and neither does a handler that fails.
    const std::pair<std::string, bool> bodies[] = {{"", true},
                                                   {"return 0", true},
                                                   {"return false", true},
                                                   {"return '1'", true},
                                                   {"error('boom')", true},
                                                   {"return 1", false},
                                                   {"return true", false}};
    for (const auto& [body, goesOn] : bodies)
    {
        Lua("flow:OnTavernFinished(function() " + body + " end)");
        bool wentOn = false;
        Flow().NotifyOnTavernFinished([&] { wentOn = true; });
        EXPECT_EQ(wentOn, goesOn) << body;
    }
    // Exactly one problem may be logged, from the body that raises an error. The other results are
    // quiet.
    EXPECT_THAT(Game().takeProblems(), ElementsAre(HasSubstr("boom")));
}

TEST_F(FlowScript, MayChooseWhatFollowsTheLoading)
{
    // The handler asks for the story and returns 1, which keeps the usual step to the title from
    // following.
    SetFlowScript("flow:OnGameLoaded(function() flow:GoStoryState(); return 1 end)");
    StartGame();
    EXPECT_TRUE(screen::shows("cStory"));
}

TEST_F(FlowScript, ABrokenOneStillLetsTheTitleCome)
{
    SetFlowScript("this is no Lua");
    StartGame();
    EXPECT_TRUE(screen::shows("cTitleScreen"));
    EXPECT_THAT(Game().takeProblems(), ElementsAre(HasSubstr("main.zem")));
}

TEST_F(FlowScript, EveryMethodRefusesWrongArguments)
{
    StartGame();
    // Calls each method in the class table with two tables as arguments and collects the names of
    // those that do not answer with their own message. An empty result means that all refused; new
    // is left out.
    EXPECT_EQ(Lua(R"(
        local lax = {}
        for name, method in pairs(cFlow) do
            local _, message = pcall(method, flow, {}, {})
            if name ~= "new" and message ~= name .. " - Invalid parameter." then
                lax[#lax + 1] = name
            end
        end
        return table.concat(lax, " "))"),
              "");
    // These calls are wrong in a less obvious way than above: the first lacks the second argument
    // that a valid call has. The last one is valid, and nil shows that it neither failed nor
    // returned anything.
    EXPECT_EQ(Lua("flow:GoBattleState(1)"), "GoBattleState - Invalid parameter.");
    EXPECT_EQ(Lua("flow:ShowSpotlight(print, 1, 0, true, 'KEY', 3, 1)"), "ShowSpotlight - Invalid parameter.");
    EXPECT_EQ(Lua("flow:LogAnalysisEvent('event')"), "nil");
}

TEST_F(FlowScript, TagsAreCountedAndSurviveACrash)
{
    // The game is killed right after the marks, so they must be stored by then. Marking twice
    // counts twice, and the apostrophe in the tag must survive the storing.
    RunGameAndKill([](playtest::Driver&) { Lua(R"(flow:MarkFlowTag("it's"); flow:MarkFlowTag("it's"))"); });
    StartGame();
    EXPECT_EQ(Lua(R"(return flow:GetFlowTagCount("it's"))"), "2");
    EXPECT_EQ(Lua("return flow:GetFlowTagCount('other')"), "0");
}

TEST_F(FlowScript, KnowsClearedLevelsAndRaisesTheDead)
{
    StartGame();
    EXPECT_EQ(Lua("return flow:IsLevelClear(1)"), "false");
    cSingleton<cLevelManager>::Instance()->FindLevel(1)->Clear();
    // The fraction is cut off, so 1.9 asks about level 1.
    EXPECT_EQ(Lua("return flow:IsLevelClear(1.9)"), "true");
    EXPECT_EQ(Lua("flow:IsLevelClear(999)"), "IsLevelClear - Invalid Level.");

    cSingleton<cCharacterManager>::Instance()->FindAllCharacters().front()->SetIsDead(true);
    EXPECT_EQ(Lua("return flow:FindDeadCharacter()"), std::to_string(GameInfo().GetMainCharacterID()));
    // An ID of 0 means that no character is dead.
    EXPECT_EQ(Lua("flow:RestoreAllCharacters(); return flow:FindDeadCharacter()"), "0");
}

TEST_F(FlowScript, FindsTheNewestFreeWeaponOnlyInTheMainMenu)
{
    StartGame();
    // Counts the returned values: outside the main menu the method returns none at all, whereas in
    // the menu a 0 says that there is no such weapon.
    EXPECT_EQ(Lua("return select('#', flow:GetRecentMysteryWeaponID())"), "0");
    GoToMainMenu();
    EXPECT_EQ(Lua("return flow:GetRecentMysteryWeaponID()"), "0");

    const auto addWeapon = [] {
        return cSingleton<cWeaponManager>::Instance()->AddWeapon({1020, eWeaponType::Common, ePartyType::Player, true});
    };
    // Two weapons of the same kind and grade, so only their age can tell them apart.
    addWeapon();
    const unsigned newest = addWeapon()->GetWeaponID();
    EXPECT_EQ(Lua("return flow:GetRecentMysteryWeaponID()"), std::to_string(newest));
}

TEST_F(FlowScript, TheBattlesMethodsFailOutsideABattle)
{
    StartGame();
    EXPECT_EQ(Lua("flow:GetBattleLevel()"), "GetBattleLevel - Not in battle state.");
    EXPECT_EQ(Lua("flow:ShowBattleSetupHelp(print)"), "ShowBattleSetupHelp - Not in battle state.");
}

TEST_F(FlowScript, ChainsANoticeASpotlightAndTheRatingPrompt)
{
    StartGame();
    // The spotlight finds its target by tag, so the button needs its 77 before the script runs.
    screen::find("OnClicked")->setTag(77);
    // Each popup gets the next one as its callback: closing the notice calls Point, and closing
    // the spotlight asks for the rating.
    Lua(R"(
        local function Point() flow:ShowSpotlight(function() flow:ShowRating() end, 77, 1, false, "STORY_2", 3) end
        flow:ShowNotice(Point, "_general", "NAME_MAIN_CHARACTER", "STORY_1"))");

    Game().waitForText("stood open to all");
    Game().wait(1);
    Game().tapAt({568, 384});
    Game().waitForText("Morvane");
    Game().wait(1);
    Game().tapAt({568, 384});
    Game().waitFor("cRatingUI");
    // The whole chain runs on top of the title and changes no state.
    EXPECT_TRUE(screen::shows("cTitleScreen"));
}

TEST_F(FlowScript, StartsABattleAndLeavesItWithTouchesSwitchedOn)
{
    StartGame();
    Lua("flow:GoBattleState(1, false)");
    // A change of state takes two ticks, after which the battle can be asked for its level.
    Game().step(2);
    EXPECT_EQ(Lua("return flow:GetBattleLevel()"), "1");

    // Touches are switched off as the battle is left. The final tap succeeds only if the way to
    // the title switches them on again.
    engine::director().touchDispatcher().setEnabled(false);
    Lua("flow:GoTitleState()");
    Game().waitFor("cTitleScreen");
    EXPECT_FALSE(GameSystem().GetBattleSystem());
    EXPECT_FALSE(screen::shows("cLoadingUI"));
    EXPECT_TRUE(Game().tryTap("OnClicked"));
}
