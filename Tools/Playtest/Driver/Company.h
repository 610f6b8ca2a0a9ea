#pragma once

#include "Classes/Data/Enums.h"

#include <memory>
#include <vector>

class cBattleCharacter;
class cCharacter;
class cMainMenuSystem;

namespace playtest
{
class Driver;
}

/// Sample records for pictures and tests, added to the save of a game that has loaded.
namespace playtest::company
{

/// The level of the team, and of its best weapons, after fill().
inline constexpr int teamLevel = 7;

/// A companion with a random name and a weapon of the class's own kind.
std::shared_ptr<cCharacter> recruit(unsigned classID, eRank rank, eWeaponType grade = eWeaponType::Common);

/// A game well under way: full purses, spare weapons of every kind and grade, and twelve companions of every class and
/// rank, of whom one is a favourite and one has fallen. Returns everyone, the hero first, in the order of the lists.
std::vector<std::shared_ptr<cCharacter>> fill();

/// Fills the save and goes to the main menu.
cMainMenuSystem& enterMenus(Driver& driver);

/// A battle unit without a battle around it: one for a character, or one of the level's own with a skill of each kind.
std::shared_ptr<cBattleCharacter> enlist(const std::shared_ptr<cCharacter>& character);
std::shared_ptr<cBattleCharacter> enlist(unsigned classID, ePartyType party);

/// Saves every change that waits, as the game would: through the battle's save at a turn's start while one is under
/// way, so that a test or a tool may set a save up in the middle of a battle.
bool saveWhatWaits();

/// Equips a battle unit with an active skill at its first level, for as long as the battle lasts.
void teach(cBattleCharacter& unit, unsigned skillDataID);

}
