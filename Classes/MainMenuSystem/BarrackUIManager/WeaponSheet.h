#pragma once

#include "Classes/Misc/WeaponInfoBox/WeaponFacts.h"

/// The labels and class slots in which the bag and the shop describe their selected weapon.
class cWeaponSheet
{
public:
    using ClassIconMaker = std::function<std::shared_ptr<engine::Node>(eClassType, bool canEquip)>;

    void Bind(cLayoutBinder& layout, sCallSite site = {});

    void Show(const QVLib::cBasicString& title, const cWeapon& weapon);
    /// Fills each class slot that the layout has.
    void ShowClasses(const cWeapon& weapon, const ClassIconMaker& makeIcon);
    void ClearNameAndValues();
    void ClearClasses();

private:
    std::shared_ptr<engine::Label> _NameLabel;
    cWeaponValueLabels _ValueLabels;
    std::shared_ptr<engine::Label> _AttackTypeLabel;
    std::shared_ptr<engine::Label> _RangeLabel;
    std::map<eClassType, std::shared_ptr<engine::Layer>> _ClassSlots;
};
