/*
 * Puts spare weapons straight into the weapon manager, but reads the list and page, and taps
 * cells, through what the screen shows.
 */
#include "Tests/Support/ArmouryTest.h"

cWeaponManager& cArmouryTest::Weapons()
{
    return *QVLib::cSingleton<cWeaponManager>::Instance();
}

std::vector<unsigned> cArmouryTest::AddSpares(unsigned weaponDataID, int count, eWeaponType grade)
{
    // The count must not be negative, as the cast would make it huge; 0 gives an empty list.
    std::vector<unsigned> ids(static_cast<std::size_t>(count));
    for (unsigned& id : ids)
        id = AddSpare(weaponDataID, grade);
    return ids;
}

unsigned cArmouryTest::AddSpare(unsigned weaponDataID, eWeaponType grade)
{
    return Weapons().AddWeapon({weaponDataID, grade, ePartyType::Player, /*isOwned=*/true})->GetWeaponID();
}

std::vector<unsigned> cArmouryTest::ListedIDs()
{
    std::vector<unsigned> ids;
    // Each cell carries its weapon's ID as its tag, and the IDs keep the order in which findAll
    // returns the cells.
    for (const engine::Node* cell : screen::findAll("cBarrackItem"))
        ids.push_back(static_cast<unsigned>(cell->tag()));
    return ids;
}

std::string cArmouryTest::Page()
{
    return Caption("_CurrentPageLabel") + "/" + Caption("_TotalPageLabel");
}

void cArmouryTest::TapCell(playtest::Driver& game, int index)
{
    game.tap("_Item" + std::to_string(index) + " > OnClicked");
}
