/*
 * Pictures the roster and the windows opened from it. openRoster enters the menus with the company
 * and activates the character list; the entries then select characters, adjust what the player
 * owns, and tap buttons by the names of their handlers. Those changes come before the tap whose
 * result they are to influence.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUIManager.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

cMainMenuSystem& openRoster(Driver& driver)
{
    cMainMenuSystem& menus = company::enterMenus(driver);
    menus.GetBarrackCharacterListManager()->SetIsActive(true);
    return menus;
}

// Curing and dismissal are shown on the fallen, so the company must include someone dead; with
// none, the selection stays as the roster opened it.
void selectTheFallen(Driver& driver)
{
    const auto roster = openRoster(driver).GetBarrackCharacterListManager();
    for (const auto& character : PlayerCharacters().FindAllCharacters())
        if (character->GetIsDead())
            roster->SelectCharacter(character->GetCharacterID());
}

const GalleryEntry roster("roster", openRoster);

const GalleryEntry help("roster-help",
                        [](Driver& driver) { openRoster(driver).GetBarrackCharacterListManager()->ShowHelp(nullptr); });

const GalleryEntry cure("roster-cure", [](Driver& driver) {
    selectTheFallen(driver);
    // Adding the negative of the current count brings the draughts to exactly 0, whatever the
    // company started with.
    PlayerInfo().ModifyCureRemainder(-PlayerInfo().GetCureRemainder());
    driver.tap("OnCureButtonClicked");
});

const GalleryEntry dismissal("roster-dismissal", [](Driver& driver) {
    selectTheFallen(driver);
    driver.tap("OnFireButtonClicked");
    driver.tap("OnSkill2Clicked");
});

const GalleryEntry confirmation("roster-dismissal-confirm", [](Driver& driver) {
    selectTheFallen(driver);
    driver.tap("OnFireButtonClicked");
    driver.tap("OnConfirmButtonClicked");
});

const GalleryEntry companionSkills("roster-skills-companion", [](Driver& driver) {
    openRoster(driver);
    driver.tap("cCharacterItemUI[2]");
    driver.tap("OnSkillButtonClicked");
    // Takes away all coins once the skills are open, so the tap that follows is handled with an
    // empty purse.
    PlayerInfo().ModifyCoin(-PlayerInfo().GetCoin());
    driver.tap("OnStatusLeftClicked");
});

const GalleryEntry skills("roster-skills", [](Driver& driver) {
    openRoster(driver);
    driver.tap("OnSkillButtonClicked");
});

const GalleryEntry levelUp("roster-skill-learnt", [](Driver& driver) {
    openRoster(driver);
    // The order counts: the upgrade applies to the skill that the second tap has moved to.
    for (const char* button : {"OnSkillButtonClicked", "OnSSkillRightClicked", "OnUpgradeButtonClicked"})
        driver.tap(button);
});

const GalleryEntry hub("roster-hub", [](Driver& driver) {
    // A local static, so the manager outlives this callable and is still there when the picture is
    // taken. Its initialiser also enters the menus, and runs on the first call only.
    static cBarrackUIManager manager(&company::enterMenus(driver));
    manager.Activate(nullptr, cBarrackUIManager::eState::Bag);
});

}

}
