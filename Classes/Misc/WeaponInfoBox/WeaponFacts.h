#pragma once

#include "Classes/Data/Attributes.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

class cWeapon;

QVLib::cBasicString WeaponNameText(const cWeapon& weapon);
/// The reach of the plain action, as "1-3"; a minimum of 0 is left out.
QVLib::cBasicString WeaponRangeText(const cWeapon& weapon);
/// `None` for a weapon without a plain action.
eActiveSkillHitType GetWeaponHitType(const cWeapon& weapon);

/// The five labels in which a screen shows a weapon's attributes.
class cWeaponValueLabels
{
public:
    /// In the order of COMBAT_ATTRIBUTES.
    using MemberNames = std::array<const char*, COMBAT_ATTRIBUTES.size()>;
    static constexpr MemberNames USUAL_NAMES{"_STRValueLabel", "_DEFValueLabel", "_TECValueLabel", "_MAGValueLabel",
                                             "_MENValueLabel"};

    void Bind(cLayoutBinder& layout, const MemberNames& names = USUAL_NAMES, sCallSite site = {});

    void Show(const cWeapon& weapon);
    void Clear();
    void SetColors(const std::function<engine::Color(eAttrType)>& colorOf);

private:
    std::array<std::shared_ptr<engine::Label>, COMBAT_ATTRIBUTES.size()> _Labels;
};
