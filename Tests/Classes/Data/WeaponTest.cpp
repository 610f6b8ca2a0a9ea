/*
 * Covers a weapon's life in the manager: how its grade shapes its attributes, what disappears with
 * it and which weapons are offered as spare. The fixture's Add creates weapons for the player's
 * party, and the tests read them back through the manager. Removal is checked across a restart, so
 * stored data counts as well as objects in memory.
 */
#include "Classes/Data/WeaponManager.h"

#include "Classes/Data/SkillManager.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/GameDataTest.h"

namespace
{

class Weapon : public cGameDataTest
{
protected:
    static std::shared_ptr<cWeapon> Add(unsigned dataID, eWeaponType grade, bool isOwned = true)
    {
        return The<cWeaponManager>().AddWeapon({dataID, grade, ePartyType::Player, isOwned});
    }

    // Main attributes count too if they are not zero: a common 1010 gives 1 and a common 1020,
    // with two main attributes, gives 2. Rare adds two to either.
    static long CountBonuses(const cWeapon& weapon)
    {
        return std::ranges::count_if(COMBAT_ATTRIBUTES, [&](eAttrType attr) { return weapon.GetAttribute(attr) != 0; });
    }
};

TEST_F(Weapon, ItsGradeSetsTheMainValueAndTheNumberOfBonuses)
{
    // With the base values at zero, the strengths expected below come from the weapon and its
    // grade alone.
    EditGameData("UPDATE weapon_base SET Str = 0, Tec = 0");
    const struct
    {
        unsigned dataID;
        eWeaponType grade;
        int strength;
        long bonuses;
    } cases[] = {
        {1010, eWeaponType::Common, 28, 1},  {1010, eWeaponType::Fine, 38, 1}, {1010, eWeaponType::Rare, 38, 3},
        {1011, eWeaponType::Common, 114, 4}, // A god weapon, whatever grade is asked for.
        {1020, eWeaponType::Common, 14, 2},  // Two main attributes share the value.
        {1020, eWeaponType::Rare, 19, 4},
    };
    for (const auto& [dataID, grade, strength, bonuses] : cases)
    {
        const auto weapon = Add(dataID, grade);
        EXPECT_EQ(weapon->GetStr(), strength) << dataID;
        EXPECT_EQ(CountBonuses(*weapon), bonuses) << dataID;
    }
    // An unknown data ID creates nothing, whereas an epic 1010 is created but has no icon.
    EXPECT_EQ(Add(1, eWeaponType::Fine), nullptr);
    EXPECT_EQ(Add(1010, eWeaponType::Epic)->GetWeaponIcon(), nullptr);
}

TEST_F(Weapon, TakesItsSkillsWithItWhenItIsRemoved)
{
    const auto weapon = Add(1071, eWeaponType::God);
    // The skills' IDs are taken while the weapon is still there, as they are needed to look for
    // the skills afterwards.
    const unsigned activeID = weapon->GetNormalSkill()->GetActiveSkillID();
    const unsigned passiveID = weapon->GetPassiveSkill()->GetPassiveSkillID();

    EXPECT_TRUE(The<cWeaponManager>().RemoveWeapon(weapon->GetWeaponID()));
    // The local pointer keeps the object alive, so its ID can still be read; removing it a second
    // time reports false.
    EXPECT_FALSE(The<cWeaponManager>().RemoveWeapon(weapon->GetWeaponID()));
    SaveAndRestart();

    EXPECT_TRUE(The<cWeaponManager>().FindAllWeapons().empty());
    EXPECT_EQ(The<cSkillManager>().FindActiveSkill(activeID), nullptr);
    EXPECT_EQ(The<cSkillManager>().FindPassiveSkill(passiveID), nullptr);
}

TEST_F(Weapon, TheArmouryListsOnlyThePlayersSpareWeapons)
{
    AddMainCharacter();
    // This weapon is in the player's party but not owned, which is enough to keep it off the list.
    Add(1010, eWeaponType::Fine, /*isOwned=*/false);
    const auto weak = Add(1010, eWeaponType::Common);
    const auto strong = Add(7010, eWeaponType::Fine);

    const auto isWeaker = [](const auto& a, const auto& b) { return a->GetStr() < b->GetStr(); };
    // The vectors compare pointers, so the manager must hand out the very objects that it created,
    // weakest first.
    EXPECT_EQ(The<cWeaponManager>().FindUnequippedWeapon(isWeaker), (std::vector{weak, strong}));
}

}
