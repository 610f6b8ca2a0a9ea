/*
 * Turns a weapon into the texts, hit type and attribute values that screens show. What depends on
 * the normal skill has a fallback for a weapon without one. The label group pairs member names,
 * labels and COMBAT_ATTRIBUTES by index, and Bind has to fill the labels before Show, Clear or
 * SetColors uses them.
 */
#include "Classes/Misc/WeaponInfoBox/WeaponFacts.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/Layout/NumberText.h"

QVLib::cBasicString WeaponNameText(const cWeapon& weapon)
{
    return cLanguageManager::Instance()->GetWeaponName(weapon);
}

QVLib::cBasicString WeaponRangeText(const cWeapon& weapon)
{
    const auto skill = weapon.GetNormalSkill();
    if (!skill)
        return NO_VALUE_TEXT;
    // A minimum of 0 with a maximum of 3 gives "3", while 1 with 3 gives "1-3".
    if (skill->GetMinRange() == 0)
        return NumberText(skill->GetMaxRange());
    return QVLib::MakeFormatString("%d-%d", skill->GetMinRange(), skill->GetMaxRange());
}

eActiveSkillHitType GetWeaponHitType(const cWeapon& weapon)
{
    const auto skill = weapon.GetNormalSkill();
    return skill ? skill->GetActiveSkillData()->GetHitType() : eActiveSkillHitType::None;
}

void cWeaponValueLabels::Bind(cLayoutBinder& layout, const MemberNames& names, sCallSite site)
{
    for (std::size_t index = 0; index < _Labels.size(); ++index)
        layout.Member(names[index], _Labels[index], site);
}

void cWeaponValueLabels::Show(const cWeapon& weapon)
{
    for (std::size_t index = 0; index < _Labels.size(); ++index)
        _Labels[index]->setText(NonZeroNumberText(weapon.GetAttribute(COMBAT_ATTRIBUTES[index])));
}

void cWeaponValueLabels::Clear()
{
    for (const auto& label : _Labels)
        label->setText(NO_VALUE_TEXT);
}

// The callback is given the attribute alone, so a caller that colors by value has to capture the
// weapon itself.
void cWeaponValueLabels::SetColors(const std::function<engine::Color(eAttrType)>& colorOf)
{
    for (std::size_t index = 0; index < _Labels.size(); ++index)
        _Labels[index]->setColor(colorOf(COMBAT_ATTRIBUTES[index]));
}
