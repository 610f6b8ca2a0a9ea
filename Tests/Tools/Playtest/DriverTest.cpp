/*
 * Drives the game inside the test's own process and checks that the driver taps and types as a
 * player could, notices problems on the screen and repeats a run exactly. Most tests call
 * StartEngine first, since add puts its nodes into the running scene. Buttons note their titles in
 * taps, which thus tells who was tapped and in what order. Tests of what the screen shows let a
 * moment pass with wait before they call takeProblems. The last test runs whole games instead and
 * compares their state.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Files.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/TileMap/TileMap.h"
#include "Engine/Widget/ControlButton.h"
#include "Engine/Widget/ScrollView.h"
#include "Engine/Widget/TextField.h"
#include "Library/QVLib/Random.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class Driver : public cGameTest
{
protected:
    // Needs a running scene, so it must come after StartEngine. A node added later lies above the
    // earlier ones where they overlap.
    template <class Kind, class... Arguments>
    static Kind* add(Arguments... arguments)
    {
        Kind* node = make<Kind>(arguments...);
        director().runningScene()->addChild(node);
        return node;
    }

    ControlButton* addButton(const std::string& title, Point position)
    {
        auto* button = add<ControlButton>();
        button->setContentSize({120, 64});
        button->setPosition(position);
        button->setTitle(title);
        // The handler keeps its own copy of the title, as the parameter is gone by the time of a
        // tap.
        button->addHandler(ControlEvent::TouchUpInside,
                           [this, title](ControlButton&, ControlEvent) { taps.push_back(title); });
        return button;
    }

    std::vector<std::string> taps;
};

}

TEST_F(Driver, TapsByEveryKindOfName)
{
    _Options.size = {1280, 720};
    auto& game = StartEngine();
    addButton("One", {200, 200})->setName("_First");
    addButton("Two", {400, 300})->setSelector("OnSecond");
    addButton("Three", {600, 400})->setTag(3);

    // In turn: a name, a selector, a tag, a title, a type and a path with an index. A type that
    // fits several nodes means the last one added, here Three, while [0] picks the first, One.
    for (const char* target : {"_First", "OnSecond", "#3", "Two", "ControlButton", "Scene > ControlButton[0]"})
        game.tap(target);
    EXPECT_THAT(taps, ElementsAre("One", "Two", "Three", "Two", "Three", "One"));
    // Two is a sibling of _First, not below it, so the path finds nothing.
    EXPECT_FALSE(screen::shows("_First > Two"));
}

TEST_F(Driver, ATapThatAPlayerCouldNotMakeFails)
{
    auto& game = StartEngine();
    addButton("Covered", {200, 200});
    addButton("Cover", {200, 200});
    addButton("Hidden", {400, 200})->setVisible(false);
    addButton("Disabled", {600, 200})->setEnabled(false);
    addButton("Outside", {-200, 200});

    for (const char* target : {"Covered", "Hidden", "Disabled", "Outside", "Absent"})
        EXPECT_THROW(game.tap(target), playtest::Failure) << target;
    // The tap meant for Covered did land, but on the button above it. The driver reports that as a
    // failure, and the touch still has its effect.
    EXPECT_THAT(taps, ElementsAre("Cover"));
}

TEST_F(Driver, GoingToTheBackgroundCancelsTheTouch)
{
    auto& game = StartEngine();
    addButton("Held", {200, 200});
    game.press({200, 200});
    // The touch is still down here. Once cancelled, the later release must not count as a tap,
    // even at the same place.
    game.host().enterBackground();
    game.host().enterForeground();
    game.release({200, 200});
    EXPECT_THAT(taps, ElementsAre());
}

TEST_F(Driver, AMapCellIsDraggedIntoViewAndTapped)
{
    struct TapRecorder : TouchHandler
    {
        // Claims the touch, so that its end is reported here too.
        bool onTouchBegan(const Touch&) override { return true; }
        void onTouchEnded(const Touch& touch) override { lastTap = touch.location; }
        Point lastTap;
    } recorder;

    auto& game = StartEngine();
    std::filesystem::copy(files::find("Shell/ripple.png"), _DataFolder.PathOf("tile.png"));
    TileMap* map = TileMap::load(_DataFolder.Write(
        "map.tmx", "<map orientation='orthogonal' width='30' height='20' tilewidth='96' tileheight='96'>"
                   "<tileset firstgid='1' tilewidth='96' tileheight='96'><image source='tile.png'/></tileset></map>"));
    ASSERT_TRUE(map);
    auto* view = add<ScrollView>();
    view->setViewSize(director().windowSize());
    view->setContainer(map);
    director().touchDispatcher().add(recorder, 0, false);

    game.tapCell(29, 1);
    // Cells count from the top, points from the bottom: row 1 of 20 has its middle at 20 - 1.5 =
    // 18.5 cells, or 1776 points, and column 29 at 29.5 * 96 = 2832. The conversion to the map's
    // own coordinates takes out how far the view was dragged.
    EXPECT_LT((map->toLocal(recorder.lastTap) - Point{29.5f * 96, 18.5f * 96}).length(), 10);
    // The columns run from 0 to 29, so 30 lies just outside.
    EXPECT_THROW(game.tapCell(30, 1), playtest::Failure);
}

TEST_F(Driver, TypesIntoTheFieldThatHasTheKeyboard)
{
    auto& game = StartEngine();
    auto* field = add<TextField>();
    field->attachKeyboard();
    // The backspace must take away the whole é, which is two bytes in UTF-8, and the line feed
    // ends the input, so that c is dropped.
    game.type("a中é\bb\nc");
    EXPECT_EQ(field->input(), "a中b");
}

TEST_F(Driver, RawKeysAndMissingFilesAreProblems)
{
    auto& game = StartEngine();
    Sprite::load("absent.png");
    add<Label>("HP");
    Label* key = add<Label>("SYSTEM_OK");
    game.wait(0.1f);
    // The label is gone before the problems are taken: what was noticed while it showed is kept
    // until then. "HP" is in capitals as well but does not count as a raw key.
    key->removeFromParent();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("absent.png"), HasSubstr("SYSTEM_OK")));
}

TEST_F(Driver, TextsWithUnfilledMarkersAreProblems)
{
    auto& game = StartEngine();
    // None of these is a marker: a percent sign before a space or at the end, a doubled one,
    // braces without a bar, and a bar without braces.
    for (const char* filled : {"Hit 85%", "20% more", "100%% sure", "{ }", "5 gems | 3 coins", "+15% HP"})
        add<Label>(filled);
    game.wait(0.1f);
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());

    std::vector<Label*> unfilled;
    for (const char* text : {"for %1n %1x{gem|gems}?", "You have %d.", "%s wins", "%-3lld left", "a {gem|gems}"})
        unfilled.push_back(add<Label>(text));
    game.wait(0.1f);
    for (Label* label : unfilled)
        label->removeFromParent();
    // One problem for each label, even for the first, which holds several markers.
    EXPECT_EQ(game.takeProblems().size(), unfilled.size());
}

TEST_F(Driver, TypedTextHoldsNoMarkerInItsFieldNorWhereItIsQuoted)
{
    auto& game = StartEngine();
    add<TextField>()->attachKeyboard();
    // The typed text looks like two kinds of marker, but it is the player's own and must be
    // excused, in the field as well as in the label that quotes it.
    game.type("a%s{x|y}");
    add<Label>("Use the invite code a%s{x|y}?");
    game.wait(0.1f);
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());

    // Only the quoted part is excused; the %1s behind it is still a problem.
    Label* unfilled = add<Label>("Is a%s{x|y} the code of %1s?");
    game.wait(0.1f);
    unfilled->removeFromParent();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("of %1s?")));
}

TEST_F(Driver, ANoticeIsNoProblemButAnErrorBoxIs)
{
    auto& game = StartEngine();
    showMessageBox("", "Thank you! Your gems have arrived.");
    showMessageBox("Help desk", "Write to us.");
    showMessageBox("Error", "The store cannot be reached.");
    game.wait(0.1f);
    // The title decides: the empty one and "Help desk" pass, and "Error" is reported together with
    // its text.
    EXPECT_THAT(game.takeProblems(), ElementsAre("Error: The store cannot be reached."));
}

TEST_F(Driver, PicturesAreUprightAndSurviveSaving)
{
    constexpr Color red{255, 0, 0};
    _Options.size = {568, 384};
    auto& game = StartEngine();
    add<ColorLayer>(red, Size{100, 50});
    game.savePicture(_DataFolder.PathOf("picture.png"));

    const auto picture = playtest::Picture::load(_DataFolder.PathOf("picture.png"));
    // The layer fills the lower left corner, while the picture's rows count from the top: 384 - 50
    // = 334 is its highest row and 99 its last column. Drawn upside down, the red would be in rows
    // 0 to 49.
    EXPECT_EQ(picture.at(99, 334), red);
    EXPECT_EQ(picture.at(99, 333), Black);
    EXPECT_EQ(picture.at(100, 334), Black);
}

TEST_F(Driver, RunsWithTheSameSeedAgreeAndShareTheirDataFolder)
{
    // Random state, clock and frame count together: a run that drew one number more or took one
    // frame more would differ.
    const auto fingerprint = [](playtest::Driver& game) {
        return std::to_string(QVLib::GetRandomState()) + " " + std::to_string(clock::now().count()) + " " +
               std::to_string(game.frameCount());
    };
    RunGameAndKill([&](playtest::Driver& game) { _DataFolder.Write("first", fingerprint(game)); });
    RunGame([&](playtest::Driver&) { EXPECT_TRUE(_DataFolder.Has("Data/data.dat")); });

    // Without the first game's save the third run starts as new as the first did. The file "first"
    // lies outside Data and so remains to be compared.
    std::filesystem::remove_all(_DataFolder.PathOf("Data"));
    RunGame([&](playtest::Driver& game) { EXPECT_EQ(fingerprint(game), _DataFolder.Read("first")); });
}
