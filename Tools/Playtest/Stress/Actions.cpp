/*
 * Defines the actions that a stress run can play, each split into a prepare step that brings the
 * game to the brink and a perform step that carries it out and waits for it to settle. The steps
 * steer the game through a Driver, by taps on named nodes and waits for screens, and must run in
 * that order on the same game. A separate routine returns to the main menu and works through its
 * dialogs until nothing is left to answer.
 */
#include "Tools/Playtest/Stress/Actions.h"

#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Tools/Playtest/Campaign/CampaignPlayer.h"
#include "Tools/Playtest/Driver/Screen.h"

namespace playtest
{

namespace
{

constexpr unsigned levelBetweenLessons = 4;
constexpr unsigned firstChapter = 1;
constexpr int giftedGems = 50;
constexpr int referralGems = 7;
/// Time for a reply and whatever it sets off.
constexpr float secondsToSettle = 1;

cGameSystem& game()
{
    return *QVLib::cSingleton<cGameSystem>::Instance();
}

// Waits for the text in the game's current language, then takes the problems gathered so far and
// drops them, so that an expected message does not turn up in a later takeProblems.
void dismissMessage(Driver& driver, const char* textKey)
{
    driver.waitForText(std::string(cLanguageManager::Instance()->GetText(textKey)));
    driver.takeProblems();
    // The middle of the default screen of 1136x768.
    driver.tapAt({568, 384});
    driver.wait(secondsToSettle);
}

/// Fights a battle that the game resumed on the way, and closes the screens that a battle's end opens.
void goToMainMenu(Driver& driver)
{
    Hands hands(driver);
    // Looks again after each step, since closing one screen may reveal another. A running battle
    // is fought before anything is closed, and an empty name means that there is nothing to tap
    // yet, so the loop just looks again.
    for (std::string_view front; (front = hands.look()) != "cMainMenu";)
    {
        if (runningBattle())
            fight(hands);
        else if (!front.empty())
            hands.tap(std::string(front) + " > OnCloseButtonClicked");
    }
}

// False also when no battle runs or its checkers do not exist yet, so a caller that needs an
// undecided battle must check runningBattle as well.
bool isBattleDecided()
{
    const cBattleSystem* battle = runningBattle();
    return battle && battle->GetBattleCheckerManager() && battle->GetBattleCheckerManager()->GetFiredChecker();
}

const std::vector<Action> all{
    {.name = "purchase",
     .level = levelBetweenLessons,
     .prepare =
         [](Driver& driver) {
             game().GetIAPUIManager()->SetIsActive(true);
             driver.waitFor("cIAPUI");
             driver.wait(secondsToSettle);
         },
     .perform =
         [](Driver& driver, const std::function<void()>&) {
             driver.tap("cIAPUI > _Button2");
             // Asked for a friend's code, the player has none.
             driver.tap("cDialogBox > Cancel");
             // The purchase counts as done only when the game has said so; without that message
             // the wait fails.
             dismissMessage(driver, IAP_BUY_SUCCESS);
         }},
    {.name = "gift",
     .level = levelBetweenLessons,
     .prepare =
         [](Driver& driver) { driver.server().setPage("checkInfo.php", shell::granting(giftedGems, referralGems)); },
     .perform =
         [](Driver& driver, const std::function<void()>&) {
             // Sends the request whose answer prepare has set on the server. No screen is awaited,
             // so the fixed wait has to cover the reply.
             PushCommand<cCheckInfoCommand>();
             driver.wait(secondsToSettle);
         }},
    {.name = "hire",
     .level = levelBetweenLessons,
     .prepare =
         [](Driver& driver) {
             goToMainMenu(driver);
             driver.tap("OnTavernButtonClicked");
             driver.waitFor("cTavernUI");
             driver.wait(secondsToSettle);
         },
     .perform =
         [](Driver& driver, const std::function<void()>&) {
             driver.tap("OnCoinSingleEnListButtonClicked");
             driver.tap("cTavernAnimUI > OnCloseClicked");
             driver.wait(secondsToSettle);
         }},
    {.name = "battle",
     .level = firstChapter,
     .earnsGems = true,
     .prepare =
         [](Driver& driver) {
             CampaignPlayer player(driver);
             player.advanceTo(firstChapter);
             player.enter(firstChapter);
             // Fights in small steps and stops as soon as a checker has fired, which leaves the
             // end of the battle to perform. If the battle is already gone by then,
             // isBattleDecided is false and the action fails here.
             while (runningBattle() && !isBattleDecided())
                 fight(player.hands(), 1);
             if (!isBattleDecided())
                 throw Failure("the battle was left undecided");
         },
     .perform =
         [](Driver& driver, const std::function<void()>& gainsShown) {
             Hands hands(driver);
             // The report of the win shows the coins and the award; the screens after it wait for the player.
             hands.setObserver([&gainsShown, isShown = false](std::string_view screen) mutable {
                 if (screen == "cWinUI" && !std::exchange(isShown, true))
                     gainsShown();
             });
             fight(hands);
             driver.waitUntil([] { return !runningBattle(); }, "the end of the battle");
             driver.wait(secondsToSettle);
         }},
};

}

std::vector<std::string> settleInMainMenu(Driver& driver)
{
    // Bounds the loop: each round waits a second, so the menu gets about 40 seconds of game time.
    constexpr int mostChores = 40;
    constexpr char dialogOK[] = "cDialogBox > OK";
    goToMainMenu(driver);
    std::vector<std::string> said;
    for (int chore = 0; chore < mostChores; ++chore)
    {
        driver.wait(secondsToSettle);
        // Collected before the screen is judged, so that messages of the last round are returned
        // too.
        std::ranges::move(driver.takeProblems(), std::back_inserter(said));
        const bool isBusy = screen::shows("cBlockingLayer") || screen::shows("ActivityCircle");
        // Only a round with no dialog and nothing blocking ends the loop. A dialog without an OK
        // button is not tapped; it is given further rounds to go away.
        if (screen::shows(dialogOK))
            driver.tap(dialogOK);
        else if (!isBusy && !screen::shows("cDialogBox"))
            return said;
    }
    throw Failure("the main menu's chores never ended");
}

const std::vector<Action>& actions()
{
    return all;
}

const Action& actionNamed(std::string_view name)
{
    const auto action = std::ranges::find(all, name, &Action::name);
    if (action == all.end())
        throw Failure("there is no action " + std::string(name) + "; there are purchase, gift, hire and battle");
    return *action;
}

}
