#pragma once

#include "Classes/Data/Enums.h"

#include <array>

/// The attributes that a weapon can raise: all but stamina.
inline constexpr std::array COMBAT_ATTRIBUTES = {eAttrType::Str, eAttrType::Def, eAttrType::Tec, eAttrType::Mag,
                                                 eAttrType::Men};

constexpr bool IsCombatAttribute(eAttrType attr)
{
    return attr >= eAttrType::Str && attr <= eAttrType::Men;
}

constexpr bool IsAttribute(eAttrType attr)
{
    return IsCombatAttribute(attr) || attr == eAttrType::Sta;
}

/// The column that holds the attribute in the class, character and weapon tables; empty for no attribute.
constexpr const char* GetAttributeColumn(eAttrType attr)
{
    constexpr std::array Columns = {"", "Str", "Def", "Tec", "Mag", "Men", "Sta"};
    return IsAttribute(attr) ? Columns[static_cast<std::size_t>(attr)] : "";
}
