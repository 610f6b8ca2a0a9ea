/*
 * Pictures the weapon editor, the bag and the shop. openEditor gives the player two new weapons
 * and opens the editor for a companion, and the editor entries go on from there with taps. The bag
 * and the shop need no menus: showWithSelection shows the screen on a cleared scene and selects an
 * item.
 */
#include "Classes/Data/Character.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BagUI/BagUI.h"
#include "Classes/MainMenuSystem/BarrackUIManager/ShopUI/ShopUI.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

using QVLib::cSingleton;

namespace playtest
{

namespace
{

void openEditor(Driver& driver)
{
    // The second member of the company is the one whose weapons are edited.
    const auto companion = company::fill()[1];
    const auto& weapons = cSingleton<cWeaponManager>::Instance();
    // Comes before the two weapons are added, so that clearing doesn't touch them.
    weapons->ClearNewWeapon();
    weapons->AddWeapon({23'020, eWeaponType::Rare, ePartyType::Player, /*isOwned=*/true});
    weapons->AddWeapon({23'081, eWeaponType::God, ePartyType::Player, /*isOwned=*/true});

    const auto& game = cSingleton<cGameSystem>::Instance();
    game->GoMainState();
    // Gives the main state time to come up before its menu system is asked for the editor.
    driver.wait(1);
    game->GetMainMenuSystem()->GetWeaponEditorUIManager()->Activate(companion->GetCharacterID());
}

// Works for a screen type with a static Create() whose result has Show(), and whose layout offers
// an _Item1 to tap.
template <class Screen>
void showWithSelection(Driver& driver)
{
    driver.clearScene();
    company::fill();
    Screen::Create()->Show();
    driver.tap("_Item1 > OnClicked");
}

const GalleryEntry editor("weapon-editor", openEditor);

const GalleryEntry wrongClass("weapon-editor-wrong-class", [](Driver& driver) {
    openEditor(driver);
    // Widens the list first; the first item is then one that the companion's class can't use.
    driver.tap("_AllButton");
    driver.tap("_Item0 > OnClicked");
});

const GalleryEntry equipped("weapon-editor-equipped", [](Driver& driver) {
    openEditor(driver);
    driver.tap("_Item0 > OnClicked");
    driver.tap("_EquipButton");
});

/// Better, worse and equal stats, and a stat that the selected weapon lacks.
const GalleryEntry comparison("weapon-editor-comparison", [](Driver& driver) {
    openEditor(driver);
    driver.tap("_Item0 > OnClicked");
    driver.tap("_EquipButton");
    // Equipping has changed the companion's weapon, so this second tap compares the item that now
    // stands first with the one just equipped.
    driver.tap("_Item0 > OnClicked");
});

const GalleryEntry discard("weapon-editor-discard", [](Driver& driver) {
    openEditor(driver);
    driver.tap("_DiscardButton");
});

const GalleryEntry bag("weapon-bag", showWithSelection<cBagUI>);
const GalleryEntry shop("weapon-shop", showWithSelection<cShopUI>);

}

}
