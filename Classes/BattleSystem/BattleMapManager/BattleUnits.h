/*
 * Shortens the lookup of a unit by its ID and of the path type that its class moves with.
 */
#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/ClassData.h"

// What the battlefield asks about units again and again.

inline std::shared_ptr<cBattleCharacter> FindUnit(unsigned battleCharacterID)
{
    return BattleCharacters().FindBattleCharacter(battleCharacterID);
}

inline ePathType GetMovePathType(const cBattleCharacter& unit)
{
    // Class data is read unchecked, so the unit must have it.
    return MoveToPathType(unit.GetClassData()->GetMoveType());
}
