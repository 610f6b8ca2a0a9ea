#pragma once

#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/ScriptedGameTest.h"

/// For the screens that list weapons.
class cArmouryTest : public cScriptedGameTest
{
protected:
    static constexpr unsigned IRON_SWORD = 1010;
    static constexpr unsigned IRON_LANCE = 1050;
    static constexpr unsigned ASH_BOW = 1070;
    static constexpr unsigned SILVER_SWORD = 7010;

    static cWeaponManager& Weapons();
    /// Gives the player spare weapons, and returns their IDs.
    static std::vector<unsigned> AddSpares(unsigned weaponDataID, int count, eWeaponType grade = eWeaponType::Common);
    static unsigned AddSpare(unsigned weaponDataID, eWeaponType grade = eWeaponType::Common);

    /// The weapons on the list's page, and that page as "2/5".
    static std::vector<unsigned> ListedIDs();
    static std::string Page();
    static void TapCell(playtest::Driver& game, int index);
};
