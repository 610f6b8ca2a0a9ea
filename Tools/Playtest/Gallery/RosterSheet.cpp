/*
 * Shows the character list widget on its own, on a cleared scene and without the menus around it.
 * With no manager to feed it, showRoster passes on by hand the values that the sheet displays.
 */
#include "Classes/Data/Character.h"
#include "Classes/Misc/CharacterList/BarrackCharacterListUI.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

// Returns the widget so that an entry can go on with it, as the help entry does.
std::shared_ptr<cBarrackCharacterListUI> showRoster(Driver& driver)
{
    driver.clearScene();
    const auto roster = cBarrackCharacterListUI::Create(nullptr);
    const auto characters = company::fill();
    for (const auto& character : characters)
        roster->AddItem(character->GetCharacterID(), cCharacterItemUI::Create(character));

    // The second member of the company, so fill() must supply at least two. Its item must have
    // been added above, since GetItem() looks it up by ID.
    const cCharacter& shown = *characters[1];
    roster->GetItem(shown.GetCharacterID())->Select(true);
    roster->ShowSheet(shown);
    // Passes the maximum, so the sheet shows full health whatever the character's current HP is.
    roster->SetHPValue(shown.GetMaxHP());
    roster->SetRank(shown.GetRank());
    roster->SetIsFavorite(shown.GetIsFavorite());
    roster->SetWeapon(shown.GetWeapon());
    roster->SetPSkill(shown.GetEquippedPassiveSkill());
    roster->SetStatus(shown.GetEquippedActiveSkill(eActiveSkillType::Status));
    roster->SetSSkill(shown.GetEquippedActiveSkill(eActiveSkillType::Super));
    roster->SetUSkill(shown.GetEquippedActiveSkill(eActiveSkillType::Ultimate));
    roster->Show();
    return roster;
}

const GalleryEntry roster("widget-roster", showRoster);

const GalleryEntry help("widget-roster-help", [](Driver& driver) { showRoster(driver)->ShowHelp(nullptr); });

}

}
