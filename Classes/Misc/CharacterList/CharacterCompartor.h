#pragma once

#include "Classes/Data/ClassData.h"

#include <memory>
#include <tuple>

class cBattleCharacter;
class cCharacter;

unsigned GetID(const std::shared_ptr<const cCharacter>& character);
unsigned GetID(const std::shared_ptr<const cBattleCharacter>& unit);
bool GetIsFavorite(const std::shared_ptr<const cCharacter>& character);
/// A battle unit is nobody's favourite.
bool GetIsFavorite(const std::shared_ptr<const cBattleCharacter>& unit);

/// The order of every list of characters or battle units: favourites first, then by class, highest rank and ID.
template <class Character>
bool CharacterCompartor(std::shared_ptr<Character> first, std::shared_ptr<Character> second)
{
    const auto sortKey = [](const std::shared_ptr<Character>& character) {
        const auto classData = character->GetClassData();
        return std::tuple(!GetIsFavorite(character), classData ? classData->GetClassID() : 0,
                          -static_cast<int>(character->GetRank()), GetID(character));
    };
    return sortKey(first) < sortKey(second);
}
