/*
 * Stages a small skirmish on the battle map and pictures the hero's move state and the terrain
 * state. Both entries go through stageSkirmish, which places the units, shows the field, and then
 * puts cursor and map into the move state for the hero.
 */
#include "Tools/Playtest/Driver/Battlefield.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{
namespace
{

constexpr sCell heroCell{10, 5};

/// A skirmish at the bridge of the first map; it stays until the process ends, to be photographed.
cBattleMapManager& stageSkirmish(Driver& driver)
{
    driver.clearScene();
    // A reference to a heap object, so no destructor runs for the field at exit.
    static auto& field = *new Battlefield;
    const auto hero = field.addUnit({.ClassID = 11, .Party = ePartyType::Player}, heroCell);
    field.addUnit({.ClassID = 71, .Party = ePartyType::Player}, {7, 5});
    field.addUnit({.ClassID = 31, .Party = ePartyType::Player}, {6, 7});
    field.addUnit({.ClassID = 22, .Party = ePartyType::Enemy}, {11, 5});
    field.addUnit({.ClassID = 72, .Party = ePartyType::Enemy}, {12, 3});
    field.show();

    cBattleMapManager& map = field.map();
    map.FocusCoordinate(heroCell, 0);
    map.SetIsShowSelectCursor(true, hero->GetBattleCharacterID());
    map.GoBattleMapMoveState(hero->GetBattleCharacterID(), true);
    driver.step();
    return map;
}

const GalleryEntry areas("map-areas", [](Driver& driver) { stageSkirmish(driver); });

const GalleryEntry terrain("map-terrain", [](Driver& driver) {
    stageSkirmish(driver).GoBattleMapTerrainState();
    // The cell of the player's unit of class 31, placed above.
    driver.tapCell(6, 7);
});

}
}
