/*
 * Checks what claiming login rewards adds to the player's holdings, and which weapons are
 * generated for a grade and level. The claims run one after the other on the same game data, so
 * their effects add up.
 */
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LoginRewardDataManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/GameDataTest.h"

#include <map>

using LoginRewards = cGameDataTest;

TEST_F(LoginRewards, EveryRewardOfTheChainGivesItsAmount)
{
    // Weapons and characters are counted, the other three are balances. Comparing the whole map
    // also shows that a claim changed none of the other holdings.
    const auto holdings = [] {
        return std::map<eLoginRewardType, std::int64_t>{
            {eLoginRewardType::Weapon, std::ssize(The<cWeaponManager>().FindUnequippedWeapon())},
            {eLoginRewardType::Character, std::ssize(The<cCharacterManager>().FindAllCharacters())},
            {eLoginRewardType::Cure, GameInfo()->GetCureRemainder()},
            {eLoginRewardType::Money, GameInfo()->GetMoney()},
            {eLoginRewardType::Coin, GameInfo()->GetCoin()}};
    };
    const auto chain = The<cLoginRewardDataManager>().FindAllLoginRewardData();
    ASSERT_FALSE(chain.empty());
    for (const auto& reward : chain)
    {
        SCOPED_TRACE(reward->GetLoginRewardDataID());
        // Taken afresh for each reward, since earlier claims stay in force: with 100 coins held, a
        // reward of 50 coins expects 150.
        auto expected = holdings();
        expected[reward->GetType()] += reward->GetAmount();
        QVLib::QVData::RecordList changed;
        EXPECT_FALSE(cLoginRewardManager::Claim(GameInfo(), reward, changed).empty());
        EXPECT_EQ(holdings(), expected);
    }
}

TEST_F(LoginRewards, GodWeaponsComeOnlyWithTheirOwnGrade)
{
    for (const eWeaponType grade : {eWeaponType::Common, eWeaponType::God})
    {
        const auto weapons = cLoginRewardManager::GenerateWeapon(grade, 4, 20);
        ASSERT_EQ(weapons.size(), 20u);
        // The equality works both ways: a God weapon under Common fails, and so does a lesser one
        // under God.
        for (const auto& weapon : weapons)
            EXPECT_EQ(weapon->GetWeaponData()->IsGod(), grade == eWeaponType::God);
    }
}

TEST_F(LoginRewards, ALevelWithoutWeaponsGivesNone)
{
    EXPECT_TRUE(cLoginRewardManager::GenerateWeapon(eWeaponType::Common, 99, 1).empty());
}
