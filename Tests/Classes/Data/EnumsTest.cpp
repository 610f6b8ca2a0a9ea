/*
 * Runs the friend and enemy checks over a table of party pairs: equal sides are friends, opposite
 * sides are enemies.
 */
#include "Classes/Data/Enums.h"

#include <gtest/gtest.h>

namespace
{

TEST(PathParty, AUnitsPartyIsAFriendOfItsOwnSideAndAnEnemyOfTheOtherOnly)
{
    struct sCase
    {
        ePartyType Party;
        ePathParty PathParty;
        bool IsFriend;
        bool IsEnemy;
    };
    // None on either side makes a pair neither friend nor enemy, so one check is not the negation
    // of the other.
    constexpr sCase cases[] = {
        {ePartyType::Player, ePathParty::Player, true, false}, {ePartyType::Player, ePathParty::Enemy, false, true},
        {ePartyType::Enemy, ePathParty::Enemy, true, false},   {ePartyType::Enemy, ePathParty::Player, false, true},
        {ePartyType::Player, ePathParty::None, false, false},  {ePartyType::None, ePathParty::Player, false, false},
        {ePartyType::None, ePathParty::None, false, false},
    };
    for (const sCase& row : cases)
    {
        // Names the failing row by its two enum values.
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.Party) << " " << static_cast<int>(row.PathParty));
        EXPECT_EQ(IsPartyPathPartyFriend(row.Party, row.PathParty), row.IsFriend);
        EXPECT_EQ(IsPartyPathPartyEnemy(row.Party, row.PathParty), row.IsEnemy);
    }
}

}
