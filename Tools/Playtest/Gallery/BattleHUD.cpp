/*
 * Stages the battle screen's pictures, building each on the one before: stageTurn brings the hero
 * to the start of a turn, stageTargeting moves it and reaches the choice of a target, and
 * stageSkill aims and presses a skill button. The entries add the last taps. The fights are Lua
 * scripts with fixed places, so the cells tapped here must agree with the cells walked to there.
 */
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/Data/Character.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Lua/LuaEngine.h"
#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{
namespace
{

constexpr unsigned rally = 1101;
constexpr unsigned valiantSlash = 1103;
constexpr unsigned dawnbreaker = 1106;
constexpr int heroAP = 7500;

/// Takes the place of the first chapter's story: the hero moves first, two steps from a brute, and the steps follow.
std::string skirmish(std::string_view steps = "")
{
    // The steps are spliced into the scene's list right after the hero's walk, so they must begin
    // with a comma, as in the arrow entry. With none, the walk stands alone.
    return R"(
    local level = Level { level = 7 }
    level:SkipBattleOpening()
    level:OnSetup(function()
        level:Allow { each = 1 }
        level:Enemy { class = Class.Brute, slot = 1, passive = 1 }
        level:Enemy { class = Class.Bandit, slot = 3, tag = "Bandit" }
        level:Enemy { class = Class.Warlock, slot = 4 }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    level:OnBattleStart(function()
        level:ModifyCT(Hero, 9999)
        level:Scene { Walk(Hero, 8, 5))" +
           std::string(steps) + R"( }
    end)
)";
}

/// The same on the lowest row that one can walk on, which the skill panel would cover.
constexpr char lowSkirmish[] = R"(
    local level = Level { level = 7 }
    level:SkipBattleOpening()
    level:OnSetup(function()
        level:Allow { each = 1 }
        level:Enemy { class = Class.Brute, slot = 1, passive = 1, tag = "Brute" }
        level:Enemy { class = Class.Bandit, slot = 3 }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    level:OnBattleStart(function()
        level:ModifyCT(Hero, 9999)
        level:Scene { Walk(Hero, 5, 10), Walk("Brute", 6, 10) }
    end)
)";

// The order matters: the company is filled before the battle starts, and the script runs only once
// the level's own is live, since it takes that one's place. The hero can be found and changed
// after loading.
void stageTurn(Driver& driver, const std::string& script = skirmish())
{
    company::fill();
    QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(1, /*resume=*/true);
    driver.waitUntil(cBattleScriptLauncher::GetLiveBattle, "the level's script");
    engine::LuaEngine::instance().executeString(script, "skirmish");
    driver.waitUntilGone("cLoadingUI");

    const auto hero = BattleCharacters().FindBattleCharacter(MAIN_CHARACTER_TAG);
    // Teaches the battle's own character, so the skills belong to the hero that is already on the
    // field.
    for (const unsigned skill : {rally, valiantSlash, dawnbreaker})
        company::teach(*hero, skill);
    hero->GetStorageObject()->SetAP(heroAP);
    // Takes 0.3 of the hero's health, so that its bar is not full in the pictures.
    hero->DamageHPPercent(0.3f, /*isLethal=*/false);
    // The button for ending a turn shows that the hero's turn has come, so callers can tap at
    // once.
    driver.waitFor("_TurnOverButton");
}

// From column 8, where the script walks the hero, to column 10 in the same row. The back button
// shows that the move was taken.
void stageTargeting(Driver& driver)
{
    stageTurn(driver);
    driver.tapCell(10, 5);
    driver.waitFor("_BackButton");
}

// Aims at column 11, next to the hero's new cell, and presses the skill without confirming it; the
// blow entry adds the tap on "_OKButton".
void stageSkill(Driver& driver, std::string_view button)
{
    stageTargeting(driver);
    driver.tapCell(11, 5);
    driver.tap(button);
}

const GalleryEntry move("hud-move", [](Driver& driver) { stageTurn(driver); });
// With the bandit just above the hero, where the acting unit's arrow must not seem to point at it.
const GalleryEntry arrow("hud-arrow", [](Driver& driver) { stageTurn(driver, skirmish(R"(, Walk("Bandit", 8, 4))")); });
const GalleryEntry target("hud-target", stageTargeting);
const GalleryEntry skill("hud-skill", [](Driver& driver) { stageSkill(driver, "_SkillButton3"); });
// The refused skill's button must still take the touch, since tap throws for a button that does
// not.
const GalleryEntry refusal("hud-skill-refused", [](Driver& driver) { stageSkill(driver, "_SkillButton4"); });

const GalleryEntry lowMove("hud-low-move", [](Driver& driver) {
    stageTurn(driver, lowSkirmish);
    driver.wait(1);
});

const GalleryEntry lowSkill("hud-low-skill", [](Driver& driver) {
    stageTurn(driver, lowSkirmish);
    // The hero stands at 5, 10 and the brute at 6, 10, so it is aimed at without a move first.
    driver.tapCell(6, 10);
    driver.tap("_SkillButton3");
    driver.wait(1);
});

const GalleryEntry lowBlow("hud-low-blow", [](Driver& driver) {
    stageTurn(driver, lowSkirmish);
    driver.tapCell(6, 10);
    driver.tap("_OKButton");
    // 0.4 seconds is 24 frames after the tap has played out, which catches the blow under way;
    // another wait shows another moment of it.
    driver.wait(0.4f);
});

const GalleryEntry blow("hud-blow", [](Driver& driver) {
    stageSkill(driver, "_SkillButton3");
    driver.tap("_OKButton");
    driver.wait(0.4f);
});

const GalleryEntry menu("hud-menu", [](Driver& driver) {
    stageTurn(driver);
    // Taps the cell at column 11 from where the hero stands, without the move that stageTargeting
    // makes.
    driver.tapCell(11, 5);
    driver.tap("OnSpeedButtonClicked");
    driver.tap("OnMaxClicked");
});

const GalleryEntry terrain("hud-terrain", [](Driver& driver) {
    stageTurn(driver);
    // Comes before the terrain button, which the next tap then waits for until it is shown and at
    // rest.
    driver.tap("OnMaxClicked");
    driver.tap("_TerrainButton");
});

const GalleryEntry pause("hud-pause", [](Driver& driver) {
    stageTurn(driver);
    driver.tap("_PauseButton");
});

const GalleryEntry skip("hud-skip", [](Driver& driver) {
    stageTurn(driver);
    // Called directly, as no touch in this staged fight brings the button up.
    runningBattle()->GetBattleUIManager()->ShowSkipButton();
});

}
}
