/*
 * Checks when a dialog box may close: by a button whose callback returns true, or by itself after
 * a delay. The tests press buttons or let game time pass, then look at which texts and boxes are
 * still on screen. The last test covers the loading indicator, which holds back taps and drags
 * meant for the screen below it.
 */
#include "Classes/Misc/DialogBox/DialogBox.h"

#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/SampleScreen.h"

#include <gmock/gmock.h>

using Type = eDialogBoxButtonType;
using testing::ElementsAre;

using DialogBox = cGameTest;

TEST_F(DialogBox, ClosesOnlyWhenACallbackAgrees)
{
    auto& game = StartOnEmptyScene();
    int answers = 0;
    // The first OK makes the count 1 and returns false, so the box stays; the second makes it 2
    // and closes it. Cancel has no callback and leaves the box open.
    const auto agreeTheSecondTime = [&] { return ++answers == 2; };
    cDialogBox::Create("Sure?", Type::OK, agreeTheSecondTime, Type::Cancel, nullptr)->Show();
    EXPECT_THAT(screen::texts(), ElementsAre("Sure?", "OK", "Cancel"));

    game.tap("Cancel");
    game.tap("OK");
    EXPECT_TRUE(screen::shows("cDialogBox"));
    game.tap("OK");
    EXPECT_FALSE(screen::shows("cDialogBox"));
}

TEST_F(DialogBox, ASingleButtonStandsInTheCentreAndNoneGivesNoDialog)
{
    auto& game = StartOnEmptyScene();
    // Without a first button there is no dialog, even though a second one is given.
    EXPECT_FALSE(cDialogBox::Create("Hello", Type::None, nullptr, Type::OK, nullptr));

    cDialogBox::Create("Hello", Type::Back, [] { return true; })->Show();
    EXPECT_THAT(screen::texts(), ElementsAre("Hello", "Back"));
    game.tap("_CenterButton");
    EXPECT_FALSE(screen::shows("cDialogBox"));
}

TEST_F(DialogBox, TheTimedFormClosesAfterItsDelayUnlessItIsGone)
{
    auto& game = StartOnEmptyScene();
    int timeouts = 0;
    const auto onTimeout = [&] { return ++timeouts > 0; };
    cDialogBox::Create("Wait", 2.0f, onTimeout)->Show();
    // 1.9 seconds fall short of the delay of 2, and a further 0.2 pass it.
    game.wait(1.9f);
    EXPECT_THAT(screen::texts(), ElementsAre("Wait"));
    game.wait(0.2f);
    EXPECT_FALSE(screen::shows("cDialogBox"));

    cDialogBox::Create("Wait", 2.0f, onTimeout)->Show();
    // The box goes with the scene before its delay is over, so its callback must not run later:
    // the count stays at the 1 of the first box.
    game.clearScene();
    game.wait(3);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(DialogBox, TheLoadingIndicatorStopsButtonsAndListsUntilOneHide)
{
    auto& game = StartOnEmptyScene();
    const auto sample = cSampleScreen::Create();
    sample->Show();
    const engine::Point offset = sample->_List->contentOffset();
    const engine::Point list = screen::centreOf(*sample->_List);

    // Shown twice but hidden once below: the calls are not counted against each other, and a
    // single hide frees the screen.
    ShowLoadingIndicator();
    ShowLoadingIndicator();
    EXPECT_FALSE(game.tryTap("Press"));
    game.drag(list, list + engine::Point{0, 100});
    EXPECT_EQ(sample->_List->contentOffset(), offset);

    HideLoadingIndicator();
    game.tap("Press");
    EXPECT_EQ(sample->_PressCount, 1);
}
