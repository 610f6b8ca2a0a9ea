/*
 * Overloads that let the one CharacterCompartor template read the ID and favourite flag of either
 * type. The pointers must not be empty.
 */
#include "Classes/Misc/CharacterList/CharacterCompartor.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/Character.h"

unsigned GetID(const std::shared_ptr<const cCharacter>& character)
{
    return character->GetCharacterID();
}

unsigned GetID(const std::shared_ptr<const cBattleCharacter>& unit)
{
    return unit->GetBattleCharacterID();
}

bool GetIsFavorite(const std::shared_ptr<const cCharacter>& character)
{
    return character->GetIsFavorite();
}

// The same answer for every unit, so class decides first among units.
bool GetIsFavorite(const std::shared_ptr<const cBattleCharacter>&)
{
    return false;
}
