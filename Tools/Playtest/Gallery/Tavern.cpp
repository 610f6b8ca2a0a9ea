/*
 * Pictures the tavern, where characters are hired, and the shrine, where weapons and draughts are
 * drawn. openTavern and openShrine each enter the menus with the company and activate one manager;
 * the entries then tap a button and wait for a button of the result window, so that the picture
 * isn't taken too early.
 */
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Mystery/MysteryResultUI.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

void openTavern(Driver& driver)
{
    company::enterMenus(driver).GetTavernManager()->SetIsActive(true);
}

void hire(Driver& driver, std::string_view button)
{
    openTavern(driver);
    driver.tap(button);
    // The close button belongs to the result, so its arrival means that the hiring is done and the
    // new characters can be tapped.
    driver.waitFor("OnCloseClicked");
}

void openShrine(Driver& driver)
{
    company::enterMenus(driver).GetMysteryManager()->SetIsActive(true);
}

const GalleryEntry tavern("tavern", openTavern);

const GalleryEntry shortOfCoin("tavern-short-of-coin", [](Driver& driver) {
    cTavernManager& manager = *company::enterMenus(driver).GetTavernManager();
    // Brings the purse to exactly GetCoinRequirement(1), up or down: with 500 coins and a
    // requirement of 200 the change is -300. It comes before the tavern is activated, so that the
    // screen opens with this amount.
    PlayerInfo().ModifyCoin(manager.GetCoinRequirement(1) - PlayerInfo().GetCoin());
    manager.SetIsActive(true);
});

const GalleryEntry one("tavern-one", [](Driver& driver) { hire(driver, "OnCoinSingleEnListButtonClicked"); });

const GalleryEntry five("tavern-five", [](Driver& driver) { hire(driver, "OnMoneyMultipleEnListButtonClicked"); });

const GalleryEntry profile("tavern-profile", [](Driver& driver) {
    hire(driver, "OnMoneySingleEnListButtonClicked");
    driver.tap("OnCharacter0Clicked");
});

const GalleryEntry shrine("mystery", openShrine);

const GalleryEntry weapon("mystery-weapon", [](Driver& driver) {
    openShrine(driver);
    driver.tap("OnCoinRandomClicked");
    driver.waitFor("OnOKClicked");
});

const GalleryEntry draught("mystery-draught", [](Driver& driver) {
    // Builds the result window directly, since a draw at the shrine wouldn't give a draught each
    // time. The count is refreshed before the window is shown.
    driver.clearScene();
    const auto prize = cMysteryResultUI::Create();
    prize->RefreshCureRemainder();
    prize->Show();
    driver.waitFor("OnOKClicked");
});

}

}
