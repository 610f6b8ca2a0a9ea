/*
 * Describes the two tables behind a weapon definition and answers what needs more than a column
 * read. The weapon table holds what varies by level, and the base table what a family shares; each
 * weapon row names its family by WeaponBaseID. Icon paths depend on the family's model type alone.
 */
#include "Classes/Data/WeaponData.h"

using QVLib::cBasicString;

sWeaponDOMapper::sWeaponDOMapper()
    : sDataObjectMapper("`main`.`weapon`", {Integer("WeaponDataID"), Integer("WeaponBaseID"), Integer("Level"),
                                            Integer("IsGod"), Integer("DefaultPSkillID"), Integer("Price")})
{
}

sWeaponBaseDOMapper::sWeaponBaseDOMapper()
    : sDataObjectMapper("`main`.`weapon_base`",
                        {Integer("WeaponBaseID"), Integer("Equipablity"), Integer("Str"), Integer("Def"),
                         Integer("Tec"), Integer("Mag"), Integer("Men"), Integer("MainAttr1"), Integer("MainAttr2"),
                         Integer("NSkillID"), Integer("MinRange"), Integer("MaxRange"), Integer("ModelType")})
{
}

bool cWeaponData::CheckEquipablity(eClassType classType) const
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes one argument.
    return ::CheckEquipablity(_Base->Get<std::uint64_t>("Equipablity"), classType);
}

cBasicString cWeaponData::GetIconPath() const
{
    return IconPathOf(GetWeaponModelType());
}

cBasicString cWeaponData::IconPathOf(eWeaponModelType kind)
{
    switch (kind)
    {
    case eWeaponModelType::Sword:
        return "UI/weapon_sword.png";
    case eWeaponModelType::Mace:
        return "UI/weapon_mace.png";
    case eWeaponModelType::Ring:
        return "UI/weapon_ring.png";
    case eWeaponModelType::Lance:
        return "UI/weapon_lance.png";
    case eWeaponModelType::Staff:
        return "UI/weapon_staff.png";
    case eWeaponModelType::Bow:
        return "UI/weapon_bow.png";
    case eWeaponModelType::Bastard:
        return "UI/weapon_bastard.png";
    default:
        return {};
    }
}

std::vector<cBasicString> cWeaponData::AllIconPaths()
{
    std::vector<cBasicString> paths;
    // Counts in int because a scoped enum has no ++. The walk relies on Sword having the lowest
    // value and Bastard the highest, so a kind added outside them would be missed.
    for (auto kind = static_cast<int>(eWeaponModelType::Sword); kind <= static_cast<int>(eWeaponModelType::Bastard);
         ++kind)
        paths.push_back(IconPathOf(static_cast<eWeaponModelType>(kind)));
    return paths;
}
