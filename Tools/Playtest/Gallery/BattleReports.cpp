/*
 * Registers gallery entries that picture a battle's briefing, its opening talk and its closing
 * reports. They all start from stageBriefing, which fills the company, enters a level's battle
 * state and waits for the briefing. The reports go on from there: they start the battle, hide the
 * talk, force a win where one is due, pay the rewards and then switch the report manager to the
 * wanted screen. Entries are namespace-scope constants, so they are set up during static
 * initialisation, while the staging itself sits in the callables that they are given.
 */
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{
namespace
{

using eReport = cBattleReportUIManager::eBattleReportUIState;

constexpr unsigned shownLevel = 3;
constexpr unsigned draughtLevel = 2;

// The company has to be filled before the battle state is entered, and the wait at the end lets
// callers tap the briefing's buttons straight away.
void stageBriefing(Driver& driver, unsigned level = shownLevel)
{
    company::fill();
    QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(level, /*resume=*/false);
    driver.waitFor("cBattleInfoUI");
}

auto briefingAfterTap(const char* button)
{
    // Captures the pointer and not the text, so the button's name must outlive the entry. String
    // literals do.
    return [button](Driver& driver) {
        stageBriefing(driver);
        driver.tap(button);
    };
}

/// Draws the level's award again until it is a draught, which chapter 2 gives most often.
void drawDraught()
{
    constexpr int tries = 100;
    const auto rewards = runningBattle()->GetBattleRewardManager();
    // Makes no draw if the award is a draught already. GetAward() is dereferenced before the first
    // draw, so an award must exist by then; report() sees to that by calling Check() first.
    for (int round = 0; round < tries && rewards->GetAward()->type != eLevelAwardType::Cure; ++round)
        rewards->HandleAward();
    // The loop stops at 100 draws without looking at the last one, so the award is tested once
    // more here.
    if (rewards->GetAward()->type != eLevelAwardType::Cure)
        throw Failure("the level gives no draught");
}

/// Ends the battle as won, as every report but the defeat follows, so that the goal of winning counts as met.
void endAsWon()
{
    const auto checkers = runningBattle()->GetBattleCheckerManager();
    checkers->CreateChecker(eBattleCheckerType::ImmediateWin, "GALLERY_WIN",
                            std::make_shared<cBattleCheckerParamInfo>(), "");
    // Evaluates the checkers at once, so that the new one has taken effect before report() goes on
    // to the rewards.
    checkers->Check();
}

/// Pays the level's rewards without a fight, and shows a screen of the report over its battlefield.
auto report(eReport screen, float seconds = 0, unsigned level = shownLevel)
{
    return [screen, seconds, level](Driver& driver) {
        stageBriefing(driver, level);
        driver.tap("_StartButton");
        // The box is hidden only once it has appeared; otherwise the talk would lie over the
        // report.
        driver.waitFor("cConversationBox").setVisible(false);
        if (screen != eReport::Lose)
            endAsWon();
        // Comes after the win and before drawDraught(), which replaces the award that is settled
        // here.
        runningBattle()->GetBattleRewardManager()->Check();
        if (level == draughtLevel)
            drawDraught();
        runningBattle()->GetBattleReportUIManager()->ChangeState(screen);
        driver.wait(seconds);
    };
}

const GalleryEntry map("briefing-map", [](Driver& driver) { stageBriefing(driver); });
const GalleryEntry goals("briefing-goals", briefingAfterTap("_RequirementButton"));
const GalleryEntry allies("briefing-allies", briefingAfterTap("_CompanionListButton"));
const GalleryEntry enemies("briefing-enemies", briefingAfterTap("_EnemyListButton"));
const GalleryEntry party("briefing-party", briefingAfterTap("_SetupButton"));

const GalleryEntry partyHelp("briefing-party-help", [](Driver& driver) {
    // briefingAfterTap only returns a callable, which is run here on the spot, so the setup is
    // open before its help is asked for.
    briefingAfterTap("_SetupButton")(driver);
    runningBattle()->GetBattleSetupManager()->ShowBattleSetupHelp(nullptr);
});

const GalleryEntry opening("briefing-opening", [](Driver& driver) {
    briefingAfterTap("_StartButton")(driver);
    driver.wait(1);
});

/// The first talk of each chapter, over its battlefield.
[[maybe_unused]] const bool openingTalksAreRegistered = [] {
    // Each callable captures its own copy of the level, so the entries talk-opening-1 to
    // talk-opening-8 don't share the loop's counter. The GalleryEntry objects are temporaries;
    // what they register must not depend on their lifetime.
    for (unsigned level = 1; level <= 8; ++level)
        GalleryEntry("talk-opening-" + std::to_string(level), [level](Driver& driver) {
            stageBriefing(driver, level);
            driver.tap("_StartButton");
            driver.waitFor("cConversationBox");
            driver.wait(1);
        });
    return true;
}();

const GalleryEntry win("report-win", report(eReport::Win, 1.5f));
// Passing draughtLevel is what makes report() redraw the award; the other reports keep to
// shownLevel.
const GalleryEntry draught("report-win-draught", report(eReport::Win, 1.5f, draughtLevel));
const GalleryEntry levelUp("report-level-up", report(eReport::LevelUp));
const GalleryEntry rewards("report-rewards", report(eReport::LevelReward));
const GalleryEntry defeat("report-defeat", report(eReport::Lose));
const GalleryEntry ending("report-ending", report(eReport::GameOver, 5.5f));

}
}
