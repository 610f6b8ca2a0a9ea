/*
 * Walks the enum values and checks that those with art yield a picture from the icon lookups,
 * while the rest do not.
 */
#include "Classes/Data/EnumIcons.h"

#include "Engine/Scene/Sprite.h"
#include "Tests/Support/GameTest.h"

namespace
{

using Icons = cGameTest;

TEST_F(Icons, EveryValueWithArtHasItsPictureAndTheOthersNone)
{
    StartEngine();

    for (int power = -1; power <= 5; ++power)
        EXPECT_EQ(GetRankIcon(PowerToRank(power)) && GetRankTypeIcon(PowerToRank(power)), power >= 0) << power;
    // Class types are single bits, so doubling visits 1, 2, 4 and on to 128; 8 is the value
    // without a pair of pictures.
    for (int bit = 1; bit <= 128; bit *= 2)
        EXPECT_EQ(GetClassTypeOnIcon(eClassType{bit}) && GetClassTypeOffIcon(eClassType{bit}), bit != 8) << bit;
    for (int grade = 0; grade <= 4; ++grade)
        EXPECT_EQ(GetWeaponTypeBG(eWeaponType{grade}) && GetWeaponTypeFront(eWeaponType{grade}), grade != 3) << grade;
    for (int hitType = 0; hitType <= 4; ++hitType)
        EXPECT_EQ(GetActiveSkillHitTypeIcon(eActiveSkillHitType{hitType}) != nullptr, hitType > 0) << hitType;
    EXPECT_NE(GetClassTypeOnIcon(eClassType::All), nullptr);
    EXPECT_EQ(GetClassTypeOffIcon(eClassType::All), nullptr);
}

}
