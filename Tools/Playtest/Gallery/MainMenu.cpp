/*
 * Pictures the main menu at several points of a player's progress, and the windows that its
 * buttons open. menuAt builds the callable for most entries: it marks the earlier levels as won,
 * enters the main state, waits for the menu and taps a button if one is given. The progress has to
 * be in place before the main state is entered.
 */
#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

using QVLib::cSingleton;

void winLevelsBefore(unsigned nextLevelID)
{
    // Starts at level 0, so menuAt(4) clears levels 0 to 3 and sets the team level to 4.
    for (unsigned id = 0; id < nextLevelID; ++id)
    {
        const auto level = cSingleton<cLevelManager>::Instance()->FindLevel(id);
        level->Clear();
        for (const auto& [rewardID, reward] : cSingleton<cBattleRewardDataManager>::Instance()->FindBattleReward(id))
        {
            // Leaves one reward open, in turn by level, so that the menu shows claimed and
            // unclaimed ones: for level 4 it is reward 4 % 3 = 1.
            if (rewardID != id % 3)
                level->SetRewardClaim(static_cast<int>(rewardID), reward->GetRewardMoney());
        }
    }
    PlayerInfo().SetTeamLevel(static_cast<int>(nextLevelID));
}

/// The main menu of a player who has come to the level, after a tap on the button, if one is named.
auto menuAt(unsigned levelID, std::string_view button = {})
{
    // The string_view is captured without its text, so the caller's string must outlive the entry.
    // The literals used below do.
    return [levelID, button](Driver& driver) {
        winLevelsBefore(levelID);
        // Keeps the tutorial out of the picture.
        cSingleton<cFlowControlSystem>::Instance()->SetOnShowMainMenuHandle({});
        cSingleton<cGameSystem>::Instance()->GoMainState();
        driver.waitFor("cMainMenu");
        driver.wait(0.5f);
        if (!button.empty())
            driver.tap(button);
    };
}

void claimThirteenthGift(Driver& driver)
{
    // Must precede menuAt, as the tap in there already claims the gift.
    PlayerInfo().SetNextLoginRewardID(13);
    menuAt(4, "_LoginRewardButton > OnClicked")(driver);
    driver.tap("cDialogBox > OK");
}

const GalleryEntry firstChapter("menu-first-chapter", menuAt(1));
const GalleryEntry lastChapter("menu-last-chapter", menuAt(8));
const GalleryEntry settings("menu-settings", menuAt(4, "OnSettingButtonClicked"));
const GalleryEntry credits("menu-credits", menuAt(4, "OnCreditButtonClicked"));
const GalleryEntry inviteCode("menu-invite-code", menuAt(4, "_ReferralButton > OnClicked"));
const GalleryEntry loginRewards("menu-login-rewards", claimThirteenthGift);

const GalleryEntry midway("menu-midway", [](Driver& driver) {
    claimThirteenthGift(driver);
    // Closes the reward window again, which leaves the menu as it looks after the claim.
    driver.tap("cLoginRewardUI > OnCloseClicked");
});

}

}
