/*
 * Writes one weapon's name, figures, attack type and range into labels, and one icon per class
 * into slots, all found in the layout of the screen that uses it. Bind must come first, since the
 * show and clear methods use the labels without a check. Name and values are filled and cleared
 * apart from the class icons, so a screen can do either alone.
 */
#include "Classes/MainMenuSystem/BarrackUIManager/WeaponSheet.h"

#include "Classes/Data/Weapon.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"

namespace
{

constexpr std::pair<eClassType, const char*> CLASS_SLOT_NAMES[] = {
    {eClassType::General, "_GeneralIconSlot"}, {eClassType::Swordsman, "_SwordsmanIconSlot"},
    {eClassType::Priest, "_PriestIconSlot"},   {eClassType::Wingman, "_WingmanIconSlot"},
    {eClassType::Knight, "_KnightIconSlot"},   {eClassType::Wizard, "_WizardIconSlot"},
    {eClassType::Archer, "_ArcherIconSlot"},   {eClassType::Infantry, "_InfantryIconSlot"},
};

}

void cWeaponSheet::Bind(cLayoutBinder& layout, sCallSite site)
{
    layout.Member("_NameLabel", _NameLabel, site);
    _ValueLabels.Bind(layout, cWeaponValueLabels::USUAL_NAMES, site);
    layout.Member("_AttackTypeLabel", _AttackTypeLabel, site);
    layout.Member("_RangeLabel", _RangeLabel, site);
    for (const auto& [classType, name] : CLASS_SLOT_NAMES)
    {
        // The key is copied into the handler, which stores a slot under its class only when it is
        // called, so the later loops over _ClassSlots meet no class without a slot.
        const auto keep = [this, key = classType](const auto& slot) { _ClassSlots[key] = slot; };
        layout.OnMember<engine::Layer>(name, keep, site);
    }
}

void cWeaponSheet::Show(const QVLib::cBasicString& title, const cWeapon& weapon)
{
    _NameLabel->setText(title);
    _AttackTypeLabel->setText(NumberText(static_cast<int>(GetWeaponHitType(weapon))));
    _RangeLabel->setText(WeaponRangeText(weapon));
    _ValueLabels.Show(weapon);
}

void cWeaponSheet::ShowClasses(const cWeapon& weapon, const ClassIconMaker& makeIcon)
{
    for (const auto& [classType, slot] : _ClassSlots)
        FitIntoSlot(slot, makeIcon(classType, weapon.GetWeaponData()->CheckEquipablity(classType)));
}

void cWeaponSheet::ClearNameAndValues()
{
    _NameLabel->setText("");
    _ValueLabels.Clear();
}

void cWeaponSheet::ClearClasses()
{
    for (const auto& [classType, slot] : _ClassSlots)
        slot->removeAllChildren();
}
