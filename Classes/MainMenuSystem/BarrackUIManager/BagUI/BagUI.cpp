/*
 * Shows the weapons that are not equipped and removes the chosen one after a confirmation. Each
 * entry into the scene refills the list; a click in the list comes back through the handler set in
 * OnLoaded to SelectWeapon, which stores the ID and fills the sheet. The discard button works from
 * that stored ID, so a selection must come first.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/BagUI/BagUI.h"

#include "Classes/Command/Prompts.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/MainMenuSystem/BarrackUIManager/WeaponListUI.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Library/QVLib/Format.h"

using QVLib::cSingleton;

void cBagUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cWeaponListUI>(library);
}

void cBagUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_WeaponList", _WeaponList);
    layout.Member("_DiscardButton", _DiscardButton);
    _Sheet.Bind(layout);
    layout.Button("OnDiscardButtonClicked", this, &cBagUI::OnDiscardButtonClicked);
}

void cBagUI::OnLoaded()
{
    _WeaponList->RegisterSelectedHandler([this](unsigned weaponID) { SelectWeapon(weaponID); });
}

void cBagUI::onEnter()
{
    Layer::onEnter();
    Refresh();
}

void cBagUI::Refresh()
{
    _WeaponList->Refresh(cSingleton<cWeaponManager>::Instance()->FindUnequippedWeapon());
}

void cBagUI::SelectWeapon(unsigned weaponID)
{
    _SelectedWeaponID = weaponID;
    const auto weapon = cSingleton<cWeaponManager>::Instance()->FindWeapon(weaponID);
    if (!weapon)
        return;
    const int level = weapon->GetWeaponData()->GetLevel();
    _Sheet.Show(QVLib::MakeFormatString("%s (LV%d)", WeaponNameText(*weapon), level), *weapon);
    RefreshClassTypeIcon(*weapon);
}

void cBagUI::RefreshClassTypeIcon(const cWeapon& weapon)
{
    _Sheet.ShowClasses(weapon, [](eClassType classType, bool canEquip) {
        return canEquip ? GetClassTypeOnIcon(classType) : GetClassTypeOffIcon(classType);
    });
}

void cBagUI::ClearWeaponInfo()
{
    _Sheet.ClearNameAndValues();
    _Sheet.ClearClasses();
}

void cBagUI::OnDiscardButtonClicked()
{
    // Zero stands for no selection, so the button does nothing until the list has reported a
    // weapon.
    if (_SelectedWeaponID != 0)
        PushConfirmation("Confirm discard?", WhileAlive([this] { DiscardSelectedWeapon(); }));
}

void cBagUI::DiscardSelectedWeapon()
{
    ClearWeaponInfo();
    // The pointer is fetched before RemoveWeapon because its rows are still needed for the save; a
    // weapon that is already gone ends the discard with only the sheet cleared.
    const auto weapon = cSingleton<cWeaponManager>::Instance()->FindWeapon(_SelectedWeaponID);
    if (!weapon)
        return;
    cSingleton<cWeaponManager>::Instance()->RemoveWeapon(_SelectedWeaponID);
    Refresh();
    cData::Instance()->SaveAction(weapon->GetRows());
}
