/*
 * Keeps the state of one cell, with its walls as bit masks: SetUp records the walls that its own
 * tiles declare, while SetHasWall fills the separate mask that GetNodeAttribute hands out.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"

#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"

namespace
{
void SetSide(std::uint8_t& walls, ePathBlockType side, bool isSet)
{
    const auto bit = static_cast<std::uint8_t>(side);
    // Changes the bit of one side and leaves the others: clearing bit 1 in a mask of 5 gives 4.
    walls = isSet ? walls | bit : walls & ~bit;
}
}

void cBattleGrid::SetUp(const sGridAttribute& attribute)
{
    _Position = attribute.Position;
    _IsBlocked = attribute.IsBlock;
    _NormalDefence = attribute.NormalDefence;
    _MagicDefence = attribute.MagicDefence;
    _DodgeRate = attribute.DodgeRate;
    _Feature = {attribute.HPModifier, attribute.EffectPath};
    SetSide(_DeclaredWalls, ePathBlockType::North, attribute.IsNorthWall);
    SetSide(_DeclaredWalls, ePathBlockType::South, attribute.IsSouthWall);
    SetSide(_DeclaredWalls, ePathBlockType::East, attribute.IsEastWall);
    SetSide(_DeclaredWalls, ePathBlockType::West, attribute.IsWestWall);
}

bool cBattleGrid::DeclaresWall(ePathBlockType side) const
{
    return (_DeclaredWalls & static_cast<std::uint8_t>(side)) != 0;
}

void cBattleGrid::SetHasWall(ePathBlockType side, bool hasWall)
{
    SetSide(_NodeAttribute, side, hasWall);
}

void cBattleGrid::SetBattleCharacterID(unsigned battleCharacterID)
{
    // An ID without a unit is still stored, but with no party. The party is copied here, so it
    // does not follow a later change of the unit's side.
    const auto unit = FindUnit(battleCharacterID);
    _BattleCharacterID = battleCharacterID;
    _Party = unit ? PartyToPathParty(unit->GetParty()) : ePathParty::None;
}

void cBattleGrid::ClearCharacter()
{
    _BattleCharacterID = 0;
    _Party = ePathParty::None;
}
