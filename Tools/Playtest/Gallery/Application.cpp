/*
 * Stages the pictures of the opening and of the store. Each entry is a constant that pairs a
 * picture's name with a function, which is given a driver once a game has loaded. The functions
 * switch the game system straight to a state or open the store, then wait or tap until the screen
 * shows what is wanted.
 */
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/GameSystem/LoadingManager/LoadingUI.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

cGameSystem& gameSystem()
{
    return *QVLib::cSingleton<cGameSystem>::Instance();
}

// The seconds are captured by value, as the function returned outlives this call. The four story
// entries differ only in how long they let the same story play.
auto storyAfter(float seconds)
{
    return [seconds](Driver& driver) {
        gameSystem().GoStoryState();
        driver.wait(seconds);
    };
}

void openStore(Driver& driver)
{
    gameSystem().GetIAPUIManager()->SetIsActive(true);
    // Returns only once the store is up, so that callers can go on to tap in it.
    driver.waitFor("cIAPUI");
}

const GalleryEntry splash("opening-splash", [](Driver& driver) {
    gameSystem().GoOrbelState();
    driver.waitFor("cOrbelScreen");
});

const GalleryEntry loading("opening-loading", [](Driver& driver) {
    // With the scene emptied, no real loading moves the bar from the 0.6 set here.
    driver.clearScene();
    const auto screen = cLoadingUI::Create(/*showTips=*/true);
    screen->SetLoadingPercentage(0.6f);
    screen->Show();
});

const GalleryEntry title("opening-title", [](Driver& driver) {
    gameSystem().GoTitleState();
    driver.wait(1.5f);
});

const GalleryEntry storyPeace("opening-story-1", storyAfter(2));
const GalleryEntry storyWar("opening-story-2", storyAfter(8));
const GalleryEntry storyWatch("opening-story-3", storyAfter(14));
const GalleryEntry storyTavern("opening-story-4", storyAfter(20));

const GalleryEntry packs("store-packs", openStore);

const GalleryEntry inviteCode("store-invite-code", [](Driver& driver) {
    openStore(driver);
    driver.tap("OnClick2");
    driver.tap("cDialogBox > OK");
    // Typed without a closing "\n", so the code stays in the field.
    driver.type("4F2A9C71");
});

/// The store's thank-you, over the dialog that tells of the code that it did not accept.
const GalleryEntry refusedCode("store-thanks-refused-code", [](Driver& driver) {
    openStore(driver);
    driver.tap("OnClick2");
    driver.tap("cDialogBox > OK");
    driver.type("NOBODY\n");
    driver.tap("cDialogBox > OK");
    // Both texts must turn up, the refusal first; the last half second lets the picture settle.
    driver.waitForText("was not accepted");
    driver.waitForText("Your gems have arrived");
    driver.wait(0.5f);
});

const GalleryEntry emptyCode("store-invite-code-empty", [](Driver& driver) {
    openStore(driver);
    driver.tap("OnClick2");
    driver.tap("cDialogBox > OK");
    // Nothing is typed before this OK, so the dialog awaited next answers an empty code.
    driver.tap("cInviteCodeUI > OK");
    driver.waitFor("cDialogBox");
});

}

}
