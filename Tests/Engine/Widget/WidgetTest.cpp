/*
 * Drives buttons, lists, menus and text entry on a sample screen by simulated touches and keys,
 * then checks their state and sometimes their colours. The fixture starts the engine before it
 * creates and shows the screen, and tests that need more widgets add them to that screen. Presses,
 * moves and releases can be sent one at a time or as whole taps and drags, and waiting lets glides
 * and springs run out.
 */
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/EditBox.h"
#include "Engine/Widget/Menu.h"
#include "Engine/Widget/TextField.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/SampleScreen.h"

#include <gmock/gmock.h>

using engine::Point;
using testing::ElementsAre;

namespace
{

class Widgets : public cGameTest
{
protected:
    void SetUp() override
    {
        StartEngine();
        _Sample = cSampleScreen::Create();
        _Sample->Show();
    }

    /// Beside the caption, at the height of the button's middle.
    engine::Color FaceColor(const engine::Node& button)
    {
        // Design points grow upwards and picture rows downwards, so y is taken from the frame
        // height. A new picture is made on each call, which shows the button as it is now.
        const Point pixel = screen::centreOf(button) + Point{70, 0};
        return Game().takePicture().at(static_cast<int>(pixel.x), _Options.size.height - static_cast<int>(pixel.y));
    }

    std::shared_ptr<cSampleScreen> _Sample;
};

/// Lets through at most four bytes.
class cShortInput : public engine::TextFieldDelegate
{
    // True refuses the text. The newline is let through so that Enter still reaches the field when
    // it is full.
    bool vetoesInsert(engine::TextField& field, std::string_view text) override
    {
        return text != "\n" && field.input().size() + text.size() > 4;
    }
};

}

TEST_F(Widgets, AButtonLooksPressedAndFiresOnlyWhenReleasedInside)
{
    const Point centre = screen::centreOf(*_Sample->_Button);
    const auto faceColor = [&] { return FaceColor(*_Sample->_Button); };
    const engine::Color resting = faceColor();

    Game().press(centre);
    // The held button is darker. Moving off it restores the colour, and the release out there must
    // not count as a press.
    EXPECT_LT(faceColor().r, resting.r);
    Game().moveTo(centre + Point{0, 200});
    EXPECT_EQ(faceColor(), resting);
    Game().release(centre + Point{0, 200});
    EXPECT_EQ(_Sample->_PressCount, 0);

    Game().tap("Press");
    EXPECT_EQ(_Sample->_PressCount, 1);
}

TEST_F(Widgets, ADisabledButtonLooksTheSameOnAnyGround)
{
    engine::Node& button = *screen::find("_DisabledButton");
    const engine::Color onParchment = FaceColor(button);
    // The parchment panel under it turns to the colour of the dark one.
    button.parent()->setColor({0x33, 0x30, 0x4d});
    // The ground has changed but the face has not, so the disabled look does not let the ground
    // shine through.
    EXPECT_EQ(FaceColor(button), onParchment);
}

TEST_F(Widgets, ADisabledOrHiddenButtonTakesNothing)
{
    Game().tapAt(screen::centreOf(*screen::find("_DisabledButton")));
    // Hides the button through its parent, so the button's own visible flag is not what stops the
    // tap.
    _Sample->_Button->parent()->setVisible(false);
    Game().tapAt(screen::centreOf(*_Sample->_Button));
    EXPECT_EQ(_Sample->_PressCount, 0);
}

TEST_F(Widgets, AListScrollsOverItsButtonsAndOnlyRowsInViewTakeTaps)
{
    const Point top = _Sample->_List->contentOffset();
    // The view is 420 high and the content 960, so the offset that shows the first row is -540,
    // and 0 shows the last.
    EXPECT_EQ(top, (Point{0, 420 - 960}));
    // Row 6 is still out of view here, so the tap must choose nothing; otherwise the final list
    // would begin with 6.
    Game().tapAt(screen::centreOf(*screen::find("Row 6")));
    Game().tap("Row 1");

    const Point centre = screen::centreOf(*_Sample->_List);
    // Dragging up by 160 moves the offset from -540 to about -380. The sideways 30 is ignored, and
    // the buttons passed over are not chosen.
    Game().drag(centre, centre + Point{30, 160});
    Game().wait(1);
    EXPECT_EQ(_Sample->_List->contentOffset().x, 0);
    EXPECT_NEAR(_Sample->_List->contentOffset().y, top.y + 160, 3);
    Game().tap("Row 6");
    EXPECT_THAT(_Sample->_ChosenRows, ElementsAre(1, 6));
}

TEST_F(Widgets, AListGlidesAfterAFlingAndSpringsBackFromBeyondItsEnd)
{
    engine::ScrollView& list = *_Sample->_List;
    const Point top = list.contentOffset();
    const Point centre = screen::centreOf(list);
    // The list is already at its top, so pulling down takes it past the end, and a second later it
    // is back.
    Game().drag(centre, centre - Point{0, 150});
    EXPECT_LT(list.contentOffset().y, top.y);
    Game().wait(1);
    EXPECT_EQ(list.contentOffset(), top);

    Game().press(centre);
    Game().moveTo(centre + Point{0, 30});
    Game().moveTo(centre + Point{0, 60});
    Game().release(centre + Point{0, 60});
    Game().wait(2);
    // The finger moved the list by 60; anything beyond 100 must come from the glide after the
    // release.
    EXPECT_GT(list.contentOffset().y, top.y + 100);
}

TEST_F(Widgets, AnOffsetSetByCodeIsAlwaysReportedAndNeverClamped)
{
    int notices = 0;
    _Sample->_List->setScrollHandler([&] { ++notices; });
    _Sample->_List->setContentOffset({0, 300});
    _Sample->_List->setContentOffset({0, 300});
    _Sample->_List->setContainerSize({400, 2000});
    Game().tapAt(screen::centreOf(*_Sample->_List));
    Game().wait(1);

    // Setting the same offset again is reported too, while a new container size is not. The offset
    // 300 lies above the upper limit of 0, yet neither the tap nor the wait springs it back.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(_Sample->_List->contentOffset(), (Point{0, 300}));
}

TEST_F(Widgets, AMenuAlignsItsItemsAndTellsWhichWasTapped)
{
    auto* menu = engine::make<engine::Menu>();
    std::vector<int> tapped;
    for (int tag = 0; const char* caption : {"First", "Second"})
    {
        const auto onTap = [&](engine::MenuItem& item) { tapped.push_back(item.tag()); };
        menu->addChild(engine::make<engine::MenuItem>(engine::make<engine::Label>(caption), onTap), 0, tag++);
    }
    menu->alignVertically();
    _Sample->addChild(menu);

    EXPECT_GT(menu->childByTag(0)->position().y, 0);
    // The two items are spread evenly about the menu's own origin, so their heights are opposite.
    EXPECT_FLOAT_EQ(menu->childByTag(1)->position().y, -menu->childByTag(0)->position().y);
    Game().tap("Second");
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAndEnterClosesTheKeyboard)
{
    cShortInput limit;
    auto* field = engine::make<engine::TextField>("Code");
    field->setDelegate(&limit);
    _Sample->addChild(field);
    field->attachKeyboard();
    // Without input, text gives the placeholder, while input would be empty.
    EXPECT_EQ(field->text(), "Code");

    for (const char* keys : {"a", "将", "b"})
        Game().type(keys);
    // "a" takes one byte and "将" three, which makes four; "b" would be the fifth and is refused.
    EXPECT_EQ(field->text(), "a将");
    // Removes the whole three-byte character. Enter then gives up the keyboard, so the "c" goes
    // nowhere.
    Game().type("\b");
    Game().type("\n");
    Game().type("c");
    EXPECT_EQ(field->input(), "a");
    EXPECT_FALSE(field->hasKeyboard());
}

TEST_F(Widgets, AnEditBoxTakesNoTextWhereThePlatformHasNoEntry)
{
    auto* box = engine::make<engine::EditBox>(engine::Size{300, 64}, nullptr);
    box->setPosition({400, 300});
    _Sample->addChild(box);
    EXPECT_EQ(engine::makePlatformEditBoxBackEnd(*box), nullptr);

    box->setMaxLength(8);
    box->setText("Tarvo");
    Game().tapAt(screen::centreOf(*box));
    Game().type("abc");
    // Without a back end the box drops what it is given, so the text and the length set above read
    // back as empty and 0.
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->maxLength(), 0);
    EXPECT_FALSE(box->isEditing());
}
