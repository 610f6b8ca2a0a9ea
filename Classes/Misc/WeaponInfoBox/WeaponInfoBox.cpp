#include "Classes/Misc/WeaponInfoBox/WeaponInfoBox.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"

namespace
{

QVLib::cBasicString RangeText(const cActiveSkill& skill)
{
    if (skill.GetMinRange() == 0)
        return NumberText(skill.GetMaxRange());
    return QVLib::MakeFormatString("%d-%d", skill.GetMinRange(), skill.GetMaxRange());
}

}

void cWeaponInfoBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_LevelLabel", _LevelLabel);
    layout.Member("_STRValueLabel", _STRValueLabel);
    layout.Member("_DEFValueLabel", _DEFValueLabel);
    layout.Member("_TECValueLabel", _TECValueLabel);
    layout.Member("_MAGValueLabel", _MAGValueLabel);
    layout.Member("_MENValueLabel", _MENValueLabel);
    layout.Member("_AttackTypeLabel", _AttackTypeLabel);
    layout.Member("_RangeLabel", _RangeLabel);
    layout.Member("_PSkillNameLabel", _PSkillNameLabel);
    layout.Member("_PSkillIconSlot", _PSkillIconSlot);
    layout.Button("OnCloseButtonClicked", this, &cWeaponInfoBox::OnCloseButtonClicked);
}

void cWeaponInfoBox::SetUp(const std::shared_ptr<const cWeapon>& weapon)
{
    if (!weapon)
        return;
    const auto data = weapon->GetWeaponData();
    _NameLabel->setText(cLanguageManager::Instance()->GetWeaponName(data->GetWeaponDataID()));
    _LevelLabel->setText(NumberText(data->GetLevel()));
    _STRValueLabel->setText(NonZeroNumberText(weapon->GetStr()));
    _DEFValueLabel->setText(NonZeroNumberText(weapon->GetDef()));
    _TECValueLabel->setText(NonZeroNumberText(weapon->GetTec()));
    _MAGValueLabel->setText(NonZeroNumberText(weapon->GetMag()));
    _MENValueLabel->setText(NonZeroNumberText(weapon->GetMen()));
    ShowSkills(*weapon);
}

void cWeaponInfoBox::ShowSkills(const cWeapon& weapon)
{
    const auto& language = cLanguageManager::Instance();
    const auto attack = weapon.GetNormalSkill();
    if (!attack)
        return;
    _RangeLabel->setText(RangeText(*attack));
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
