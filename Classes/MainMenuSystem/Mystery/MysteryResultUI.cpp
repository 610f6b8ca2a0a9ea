/*
 * Shows what a mystery draw gave, either a weapon or a cure charge. One of the two refresh methods
 * fills the name and icon before the screen is shown, and the OK button closes it and reports the
 * end of the draw.
 */
#include "Classes/MainMenuSystem/Mystery/MysteryResultUI.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr char CURE_CHARGE_IMAGE[] = "UI/life.png";

}

// The weapon is dereferenced unchecked, so it must not be null.
void cMysteryResultUI::RefreshWeapon(const std::shared_ptr<cWeapon>& weapon)
{
    _WeaponNameLabel->setText(cLanguageManager::Instance()->GetWeaponName(*weapon));
    FitIntoSlot(_IconSlot, weapon->GetWeaponIcon());
}

void cMysteryResultUI::RefreshCureRemainder()
{
    _WeaponNameLabel->setText(cLanguageManager::Instance()->GetLevelAwardCureCharacterDesc());
    FitImageIntoSlot(_IconSlot, CURE_CHARGE_IMAGE);
}

void cMysteryResultUI::Bind(cLayoutBinder& layout)
{
    // OnLoaded and the refresh methods use these members unchecked, so they must be bound first.
    layout.Member("_DescLabel", _DescLabel);
    layout.Member("_WeaponNameLabel", _WeaponNameLabel);
    layout.Member("_IconSlot", _IconSlot);
    layout.Button("OnOKClicked", this, &cMysteryResultUI::OnOKClicked);
}

void cMysteryResultUI::OnLoaded()
{
    _DescLabel->setText(cLanguageManager::Instance()->GetText(MYSTERY_RESULT_TITLE));
}

void cMysteryResultUI::OnOKClicked()
{
    Close();
    QVLib::cSingleton<cFlowControlSystem>::Instance()->NotifyOnMysteryFinished();
}
