/*
 * Declares a popup that shows one weapon's name, level, attributes, range, attack type and passive
 * skill. Bind fills the label and slot members, after which SetUp writes a weapon into them; the
 * weapon itself is not kept as a member.
 */
#pragma once

#include "Classes/Misc/WeaponInfoBox/WeaponFacts.h"

/// The popup that explains a weapon.
class cWeaponInfoBox : public cLayoutScreen<cWeaponInfoBox>
{
public:
    static constexpr auto CLASS_NAME = "cWeaponInfoBox";

    void SetUp(const std::shared_ptr<const cWeapon>& weapon);

private:
    void Bind(cLayoutBinder& layout) override;
    void OnCloseButtonClicked();

    void ShowSkills(const cWeapon& weapon);

    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _LevelLabel;
    cWeaponValueLabels _ValueLabels;
    std::shared_ptr<engine::Label> _AttackTypeLabel;
    std::shared_ptr<engine::Label> _RangeLabel;
    std::shared_ptr<engine::Label> _PSkillNameLabel;
    std::shared_ptr<engine::Layer> _PSkillIconSlot;
};

using cWeaponInfoBoxLoader = cLayoutLoader<cWeaponInfoBox>;
