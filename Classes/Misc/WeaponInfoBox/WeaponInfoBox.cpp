/*
 * Fills a popup with the facts of one weapon and closes it on a button click. Bind ties the
 * members to the layout and has to come first, since SetUp writes through them unchecked. SetUp
 * shows the name, level and attribute values, then leaves what depends on skills to ShowSkills.
 */
#include "Classes/Misc/WeaponInfoBox/WeaponInfoBox.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"

void cWeaponInfoBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_LevelLabel", _LevelLabel);
    _ValueLabels.Bind(layout);
    layout.Member("_AttackTypeLabel", _AttackTypeLabel);
    layout.Member("_RangeLabel", _RangeLabel);
    layout.Member("_PSkillNameLabel", _PSkillNameLabel);
    layout.Member("_PSkillIconSlot", _PSkillIconSlot);
    layout.Button("OnCloseButtonClicked", this, &cWeaponInfoBox::OnCloseButtonClicked);
}

void cWeaponInfoBox::SetUp(const std::shared_ptr<const cWeapon>& weapon)
{
    // Without a weapon the popup keeps the texts it already has.
    if (!weapon)
        return;
    _NameLabel->setText(WeaponNameText(*weapon));
    _LevelLabel->setText(NumberText(weapon->GetWeaponData()->GetLevel()));
    _ValueLabels.Show(*weapon);
    ShowSkills(*weapon);
}

void cWeaponInfoBox::ShowSkills(const cWeapon& weapon)
{
    const auto& language = cLanguageManager::Instance();
    const auto attack = weapon.GetNormalSkill();
    // This return also skips the passive skill below, so all the skill parts keep what the layout
    // gave them.
    if (!attack)
        return;
    _RangeLabel->setText(WeaponRangeText(weapon));
    _AttackTypeLabel->setText(language->GetActiveSkillHitType(attack->GetActiveSkillData()));

    if (const auto passive = weapon.GetPassiveSkill())
    {
        _PSkillNameLabel->setText(language->GetPassiveSkillName(passive->GetPassiveSkillData()));
        FitImageIntoSlot(_PSkillIconSlot, passive->GetPassiveSkillData()->GetIconPath());
    }
}

void cWeaponInfoBox::OnCloseButtonClicked()
{
    Close();
}
