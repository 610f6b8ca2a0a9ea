/*
 * Drives the in-game console through taps and text fields, and checks its layout and what its
 * pages do to the running game. OpenPage puts the console on a cleared scene and taps a page's
 * name, and Field then finds that page's inputs by their index. The layout test runs at two screen
 * sizes, the others at the small one. Several pages change shared state, such as the frame rate,
 * the growth formulas and the player's records, so the tests read it back from the managers or
 * from a second run.
 */
#include "Classes/Console/Console.h"

#include "Classes/Console/ConsoleManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/Menu.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>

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
        // The old page has to go first, or the field indexes would count its inputs as well.
        game.clearScene();
        engine::director().runningScene()->addChild(cSingleton<cConsoleManager>::Instance()->GetConsole().get());
        game.tap(page);
    }

    static cInputTextField& Field(playtest::Driver& game, int row)
    {
        // The cast is to a reference, so a node of another type throws instead of returning null.
        return dynamic_cast<cInputTextField&>(game.waitFor("cInputTextField[" + std::to_string(row) + "]"));
    }
};

/// On the SD and on the HD screen.
class ConsoleOnScreen : public Console, public testing::WithParamInterface<shell::PixelSize>
{
protected:
    // Runs after the base constructor and so replaces the small size set there.
    ConsoleOnScreen() { _Options.size = GetParam(); }

    /// Where the node, or the menu that holds it, stands on the screen.
    static engine::Point PlaceOf(std::string_view target, bool ofItsMenu = false)
    {
        const engine::Node* node = screen::find(target);
        // Climbs from an item to the menu around it. If there is none the loop ends on null, which
        // is reported below.
        while (node && ofItsMenu && !dynamic_cast<const engine::Menu*>(node))
            node = node->parent();
        if (!node)
            ADD_FAILURE() << target;
        // A position is relative to the parent, so the parent has to convert it.
        return node ? node->parent()->toWorld(node->position()) : engine::Point{};
    }

    /// Where a point of the node stands on the screen, given as a fraction of its size: (0.5, 0.5) for its centre.
    static void ExpectPointOf(std::string_view target, engine::Point fraction, engine::Point place)
    {
        const engine::Node* node = screen::find(target);
        ASSERT_NE(node, nullptr) << target;
        // With no width, the left edge and the centre would be the same point and a wrong
        // alignment would pass.
        ASSERT_GT(node->contentSize().width, 0) << target;
        const engine::Size size = node->contentSize();
        const engine::Point found = node->toWorld({fraction.x * size.width, fraction.y * size.height});
        EXPECT_NEAR(found.x, place.x, 0.01) << target;
        EXPECT_NEAR(found.y, place.y, 0.01) << target;
    }

    static void ExpectEveryTextWithinTheScreen()
    {
        const engine::Size window = engine::director().windowSize();
        for (const engine::Node* node : screen::nodes())
        {
            if (!dynamic_cast<const engine::Label*>(node))
                continue;
            // Two opposite corners suffice to show that an upright label lies inside the window.
            const engine::Point lowerLeft = node->toWorld({0, 0});
            const engine::Point upperRight = node->toWorld({node->contentSize().width, node->contentSize().height});
            EXPECT_TRUE(lowerLeft.x >= 0 && lowerLeft.y >= 0 && upperRight.x <= window.width &&
                        upperRight.y <= window.height)
                << screen::captionOf(*node);
        }
    }
};

/// A node, or the menu that holds it, and where it stands.
struct sPlace
{
    const char* Target;
    engine::Point Place;
    // Set when the place is that of the menu and not of the item named by Target.
    bool IsMenu = false;
};

INSTANTIATE_TEST_SUITE_P(, ConsoleOnScreen, testing::Values(shell::PixelSize{568, 384}, shell::PixelSize{1136, 768}),
                         [](const auto& info) { return info.param.height < 720 ? "SD" : "HD"; });

TEST_P(ConsoleOnScreen, PlacesItsRowsFieldsDisplayAndMenusInTheScreensPoints)
{
    auto& game = StartGame();
    game.clearScene();
    engine::director().runningScene()->addChild(cSingleton<cConsoleManager>::Instance()->GetConsole().get());
    const engine::Size window = engine::director().windowSize();
    // Places are written for the small screen and multiplied by s. The first row, 60 below the
    // top, stands at 384 - 60 = 324 on the small screen and at 768 - 120 = 648 on the large one.
    const float s = engine::director().resourceScale();
    EXPECT_EQ(s, GetParam().height < 720 ? 1 : 2);

    const auto expectPlaces = [&](std::initializer_list<sPlace> places) {
        for (const auto& [target, place, isMenu] : places)
        {
            const engine::Point found = PlaceOf(target, isMenu);
            EXPECT_FLOAT_EQ(found.x, place.x) << target;
            EXPECT_FLOAT_EQ(found.y, place.y) << target;
        }
    };
    expectPlaces({{"Print Statistic", {window.width / 2, window.height - 60 * s}},
                  {"IAP", {window.width / 2, window.height - 210 * s}}});
    ExpectEveryTextWithinTheScreen();

    OpenPage(game, "Animation");
    const auto nodes = screen::nodes();
    // The display has no caption to search for, so it is found as the yellow layer.
    const auto display = std::ranges::find_if(nodes, [](const engine::Node* node) {
        return dynamic_cast<const engine::ColorLayer*>(node) && node->color() == engine::Color{255, 255, 0};
    });
    ASSERT_NE(display, nodes.end());
    EXPECT_EQ((*display)->boundingBox(), (engine::Rect{{120 * s, 30 * s}, {60 * s, 60 * s}}));
    expectPlaces({{"cInputTextField[0]", {window.width - 70 * s, 250 * s}},
                  {"cInputTextField[2]", {window.width - 70 * s, 200 * s}},
                  {"Load", {window.width - 50 * s, 150 * s}, true},
                  {"idle", {window.width / 2, window.height - 50 * s}, true}});
    ExpectEveryTextWithinTheScreen();
    game.tap("Back");

    OpenPage(game, "Equation");
    expectPlaces({{"Attr Base:", {20 * s, 280 * s}},
                  {"cInputTextField[0]", {100 * s, 280 * s}},
                  {"cInputTextField[7]", {100 * s, 140 * s}},
                  {"Renew", {window.width - 50 * s, 40 * s}, true}});
    // Captions start at their places; here the fields do too, as centred ones would cover the captions.
    ExpectPointOf("Attr Factor 1:", {0, 0.5f}, {20 * s, 260 * s});
    ExpectPointOf("cInputTextField[1]", {0, 0.5f}, {100 * s, 260 * s});
    ExpectEveryTextWithinTheScreen();
    game.tap("Close");

    OpenPage(game, "GameInfo");
    expectPlaces({{"CommonTextField3:", {20 * s, 185 * s}}, {"cInputTextField[0]", {220 * s, 305 * s}}});
    // Here captions begin at their places, but fields are centred on theirs, unlike on the
    // Equation page. PlaceOf reads only the position, so the alignment needs this separate check.
    ExpectPointOf("CommonTextField1:", {0, 0.5f}, {20 * s, 225 * s});
    ExpectPointOf("cInputTextField[4]", {0.5f, 0.5f}, {220 * s, 225 * s});
    // On the small screen this long menu would run off the page's corner, and is moved in.
    if (s == 2)
        expectPlaces({{"Superman", {window.width - 50 * s, 90 * s}, true}});
    ExpectEveryTextWithinTheScreen();
    game.tap("Close");

    OpenPage(game, "IAP");
    ExpectEveryTextWithinTheScreen();
}

TEST_F(Console, ShowsNothingWhenActivatedAndIgnoresUnknownPages)
{
    auto& game = StartOnEmptyScene();
    const auto& manager = cSingleton<cConsoleManager>::Instance();
    // Activating creates no visible node; the console appears only once a scene holds it.
    manager->Activate();
    game.step();
    EXPECT_FALSE(screen::shows("cConsole"));

    engine::director().runningScene()->addChild(manager->GetConsole().get());
    // Neither 4 nor -1 belongs to a page, and both must leave the console as it is for the taps
    // that follow.
    manager->OnItemClicked(4);
    manager->OnItemClicked(-1);
    game.tap("Print Statistic");
    game.tap("Push All Analysis Event");
    // This point lies 30 in from two edges of the 568 by 384 screen, and a tap there takes the
    // console away.
    game.tapAt({538, 354});
    EXPECT_FALSE(screen::shows("cConsole"));
}

TEST_F(Console, PlaysALoadedFigureAndPutsTheFrameRateBackOnLeaving)
{
    auto& game = StartGame();
    // The value is shared by all figures and is, despite its getter's name, the time per frame: 12
    // frames a second read as 1/12.
    const float interval = FTC::Character::GetFPS();
    OpenPage(game, "Animation");
    // No figure is loaded yet, so this tap has nothing to play and must do no harm.
    game.tap("die");

    Field(game, 0).setInput("Character/knight/");
    Field(game, 1).setInput("normal");
    game.tap("Load");
    game.tap("skill");
    EXPECT_EQ(dynamic_cast<cAnimator&>(game.waitFor("cAnimator")).GetCurrentAnimationName(), "normal");
    game.takePicture();

    // Only 12 is a usable rate. Zero and empty text leave 1/12 in place, as a rate of 0 has no
    // finite frame time.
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
    // Empty text counts as 0 and reaches the last of the five tier bounds, while the other bounds
    // keep their values.
    Field(game, 7).setInput("");
    game.tap("Renew");
    // Read from the equation centre itself, to show that Renew changed the formulas in use and not
    // just the page.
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
        // Renew applies the typed values and Save comes last, because the game is killed
        // afterwards and the second run sees only what was written.
        for (const char* item : {"Renew", "Superman", "AddCharacter", "ClearAllLevel", "Save"})
            game.tap(item);
    });
    RunGame([](playtest::Driver&) {
        const auto info = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
        // The first field was given -100000, which must not leave a negative balance.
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
    // The page answers on standard output, so capturing starts before the first tap and ends after
    // the waits, when the replies have come in.
    testing::internal::CaptureStdout();
    game.tap("Update product");
    game.wait(2);
    game.tap("Buy Money 3");
    game.wait(2);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_THAT(output, HasSubstr("  id:com.orbel.tarvo.gp.money5 a:1968 t:"));
    // The error has to follow straight after the announcement, which ties it to this purchase.
    EXPECT_THAT(output, HasSubstr("Buying money 3.\nStore error ("));
}

}
