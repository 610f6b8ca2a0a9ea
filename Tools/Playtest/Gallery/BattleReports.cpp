#include "Classes/BattleSystem/BattleReportUIManager/BattleReportUIManager.h"
#include "Classes/BattleSystem/BattleReward/BattleRewardManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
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

void stageBriefing(Driver& driver)
{
    company::fill();
    QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(shownLevel, /*resume=*/false);
    driver.waitFor("cBattleInfoUI");
}

auto briefingAfterTap(const char* button)
{
    return [button](Driver& driver) {
        stageBriefing(driver);
        driver.tap(button);
    };
}

/// Pays the level's rewards without a fight, and shows a screen of the report over its battlefield.
auto report(eReport screen, float seconds = 0)
{
    return [screen, seconds](Driver& driver) {
        stageBriefing(driver);
        driver.tap("_StartButton");
        driver.waitFor("cConversationBox").setVisible(false);
        runningBattle()->GetBattleRewardManager()->Check();
        runningBattle()->GetBattleReportUIManager()->ChangeState(screen);
        driver.wait(seconds);
    };
}

const GalleryEntry map("briefing-map", stageBriefing);
const GalleryEntry goals("briefing-goals", briefingAfterTap("_RequirementButton"));
const GalleryEntry allies("briefing-allies", briefingAfterTap("_CompanionListButton"));
const GalleryEntry enemies("briefing-enemies", briefingAfterTap("_EnemyListButton"));
const GalleryEntry party("briefing-party", briefingAfterTap("_SetupButton"));

const GalleryEntry partyHelp("briefing-party-help", [](Driver& driver) {
    briefingAfterTap("_SetupButton")(driver);
    runningBattle()->GetBattleSetupManager()->ShowBattleSetupHelp(nullptr);
});

const GalleryEntry opening("briefing-opening", [](Driver& driver) {
    briefingAfterTap("_StartButton")(driver);
    driver.wait(1);
});

const GalleryEntry win("report-win", report(eReport::Win, 1.5f));
const GalleryEntry levelUp("report-level-up", report(eReport::LevelUp));
const GalleryEntry rewards("report-rewards", report(eReport::LevelReward));
const GalleryEntry defeat("report-defeat", report(eReport::Lose));
const GalleryEntry ending("report-ending", report(eReport::GameOver, 5.5f));

}
}
