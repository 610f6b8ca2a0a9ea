#include "Classes/Console/Console.h"

#include "Classes/Console/ConsoleManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using QVLib::cSingleton;
using testing::HasSubstr;

namespace
{

class Console : public cGameTest
{
protected:
    Console() { _Options.size = {568, 384}; }

    static void OpenPage(playtest::Driver& game, const char* page)
    {
        game.clearScene();
        engine::director().runningScene()->addChild(cSingleton<cConsoleManager>::Instance()->GetConsole().get());
        game.tap(page);
    }

    static cInputTextField& Field(playtest::Driver& game, int row)
    {
        return dynamic_cast<cInputTextField&>(game.waitFor("cInputTextField[" + std::to_string(row) + "]"));
    }
};

TEST_F(Console, ShowsNothingWhenActivatedAndIgnoresUnknownPages)
{
    auto& game = StartOnEmptyScene();
    const auto& manager = cSingleton<cConsoleManager>::Instance();
    manager->Activate();
    game.step();
    EXPECT_FALSE(screen::shows("cConsole"));

    engine::director().runningScene()->addChild(manager->GetConsole().get());
    manager->OnItemClicked(4);
    manager->OnItemClicked(-1);
    game.tap("Print Statistic");
    game.tap("Push All Analysis Event");
    game.tapAt({538, 354});
    EXPECT_FALSE(screen::shows("cConsole"));
}

TEST_F(Console, PlaysALoadedFigureAndPutsTheFrameRateBackOnLeaving)
{
    auto& game = StartGame();
    const float interval = FTC::Character::GetFPS();
    OpenPage(game, "Animation");
    game.tap("die");

    Field(game, 0).setInput("Character/knight/");
    Field(game, 1).setInput("normal");
    game.tap("Load");
    game.tap("skill");
    EXPECT_EQ(dynamic_cast<cAnimator&>(game.waitFor("cAnimator")).GetCurrentAnimationName(), "normal");
    game.takePicture();

    for (const char* rate : {"12", "0", ""})
    {
        Field(game, 2).setInput(rate);
        game.tap("SetFPS");
        EXPECT_FLOAT_EQ(FTC::Character::GetFPS(), 1.0f / 12) << rate;
    }
    game.tap("Back");
    EXPECT_EQ(FTC::Character::GetFPS(), interval);
}

TEST_F(Console, WritesEditedConstantsIntoTheFormulas)
{
    auto& game = StartGame();
    OpenPage(game, "Equation");
    EXPECT_EQ(Field(game, 2).input(), "1.210000");

    Field(game, 0).setInput("70.5");
    Field(game, 7).setInput("");
    game.tap("Renew");
    const sGrowthCurve& curve = cSingleton<cEquationCenter>::Instance()->GetGrowthCurve();
    EXPECT_EQ(curve.baseValue, 70.5f);
    EXPECT_THAT(curve.weaponTierBounds, testing::ElementsAre(4, 7, 15, 28, 0));
}

TEST_F(Console, EditsAndSavesThePlayersRecords)
{
    RunGameAndKill([](playtest::Driver& game) {
        OpenPage(game, "GameInfo");
        Field(game, 0).setInput("-100000");
        Field(game, 1).setInput("40");
        Field(game, 2).setInput("3");
        Field(game, 5).setInput("21");
        Field(game, 6).setInput("2");
        game.tap("AddCharacter");
        Field(game, 4).setInput("1020");
        for (const char* item : {"Renew", "Superman", "AddCharacter", "ClearAllLevel", "Save"})
            game.tap(item);
    });
    RunGame([](playtest::Driver&) {
        const auto info = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
        EXPECT_GE(info->GetCoin(), 0);
        EXPECT_GE(info->GetMoney(), 40);
        EXPECT_EQ(info->GetTeamLevel(), 3);
        EXPECT_EQ(cSingleton<cCharacterManager>::Instance()->FindAllCharacters().size(), 2u);
        EXPECT_TRUE(cSingleton<cLevelManager>::Instance()->FindLevel(1)->IsClear());
    });
}

TEST_F(Console, PrintsWhatTheStoreAnswers)
{
    auto& game = StartGame();
    OpenPage(game, "IAP");
    testing::internal::CaptureStdout();
    game.tap("Update product");
    game.wait(2);
    game.tap("Buy Money 3");
    game.wait(2);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_THAT(output, HasSubstr("  id:com.orbel.tarvo.gp.money5 a:1968 t:"));
    EXPECT_THAT(output, HasSubstr("Buying money 3.\nStore error ("));
}

}
