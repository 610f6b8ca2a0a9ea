/*
 * Fills the boxes for skills, weapons, character profiles and weapon notices with units from the
 * company helpers, and reads the labels and slots back from the screen. Expected values come
 * partly from the game data and partly from fixed texts. Several tests set up the same box more
 * than once, so that anything left over from the previous subject shows as a failure.
 */
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Misc/CharacterProfileBox/CharacterProfileBox.h"
#include "Classes/Misc/Notification/Notification.h"
#include "Classes/Misc/SkillInfoBox/SkillInfoBox.h"
#include "Classes/Misc/WeaponInfoBox/WeaponInfoBox.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Driver/Company.h"

namespace
{

namespace company = playtest::company;

using InfoBoxes = cGameTest;

std::string TextOf(const char* target)
{
    return screen::captionOf(*screen::find(target));
}

TEST_F(InfoBoxes, ASkillShowsItsPowerInTheUnitsHandsAndAPassiveShowsNone)
{
    auto& game = StartOnEmptyScene();
    const auto box = cSkillInfoBox::Create();
    box->Show();

    const auto warlock = company::enlist(62, ePartyType::Enemy);
    const auto spell = warlock->GetActiveSkill(eActiveSkillType::Ultimate);
    const auto data = spell->GetActiveSkillData();
    // The factor is a base plus a growth for each skill level. With a base of 1.5, a growth of
    // 0.25 and level 2 it would be 2.0, and a unit with 30 MAG would show 60. The product is cut
    // to a whole number, not rounded.
    const float factor = data->GetMAG() + data->GetMAGLevel() * static_cast<float>(spell->GetLevel());
    box->SetUp(warlock, spell);
    EXPECT_EQ(std::stoi(TextOf("_HitPowerLabel")), static_cast<int>(static_cast<float>(warlock->GetMag()) * factor));
    EXPECT_EQ(TextOf("_RangeLabel"), "1 - 3");

    const auto priest = company::enlist(company::recruit(31, eRank::A));
    const auto healing = priest->GetWeapon()->GetNormalSkill();
    box->SetUp(priest, healing);
    // A lower bound and not an equality, because the sum here leaves out what the skill's level
    // may add.
    EXPECT_GE(std::stoi(TextOf("_HitPowerLabel")),
              static_cast<int>(static_cast<float>(priest->GetMen()) * healing->GetActiveSkillData()->GetMEN()));
    EXPECT_EQ(TextOf("_EffectLabel"), "--");

    // The box still holds the healing skill's figures, which the passive must replace with dashes.
    box->SetUp(warlock, warlock->GetPassiveSkill());
    for (const char* label : {"_HitPowerLabel", "_RangeLabel", "_HitRangeLabel"})
        EXPECT_EQ(TextOf(label), "--") << label;
    // One child after three calls of SetUp: the pictures replace each other and do not pile up.
    EXPECT_EQ(screen::find("_HitTypeSlot")->children().size(), 1u);
    game.tap("OnCloseButtonClicked");
    EXPECT_FALSE(screen::shows("cSkillInfoBox"));
}

TEST_F(InfoBoxes, AWeaponShowsItsReachAndOnlyTheBonusesThatItHas)
{
    auto& game = StartOnEmptyScene();
    const auto box = cWeaponInfoBox::Create();
    box->Show();

    box->SetUp(company::recruit(31, eRank::A)->GetWeapon());
    EXPECT_EQ(TextOf("_RangeLabel"), "2");
    EXPECT_EQ(TextOf("_AttackTypeLabel"), "Healing");
    // A bonus that the weapon lacks shows as dashes, not as a zero.
    EXPECT_EQ(TextOf("_TECValueLabel"), "--");

    box->SetUp(company::recruit(71, eRank::A, eWeaponType::God)->GetWeapon());
    EXPECT_EQ(TextOf("_RangeLabel"), "2-4");
    EXPECT_EQ(TextOf("_PSkillNameLabel"), "Eagle Eye");
    game.tap("OnCloseButtonClicked");
    EXPECT_FALSE(screen::shows("cWeaponInfoBox"));
}

TEST_F(InfoBoxes, TheProfileNamesTheTouchedSkillUntilItShowsSomeoneElse)
{
    auto& game = StartOnEmptyScene();
    // Counts a slot's children: none for an empty slot, one for a skill, two while that skill is
    // the touched one.
    const auto picturesIn = [](const char* slot) { return screen::find(slot)->children().size(); };
    const auto wizard = company::recruit(61, eRank::SSR);
    const auto box = cCharacterProfileBox::Create();
    box->SetUp(wizard);
    box->Show();

    // Two taps in a row show that the mark moves: slot 1 ends with two children, and slot 3 is
    // back to one.
    game.tap("OnSkill3Clicked");
    game.tap("OnSkill1Clicked");
    const auto passive = wizard->GetEquippedPassiveSkill()->GetPassiveSkillData();
    EXPECT_EQ(TextOf("_SkillNameLabel"), cLanguageManager::Instance()->GetPassiveSkillName(passive));
    EXPECT_EQ(picturesIn("_SkillSlot1"), 2u);
    EXPECT_EQ(picturesIn("_SkillSlot3"), 1u);

    // A new character clears the name of the touched skill. This one has nothing in slot 4, so a
    // tap there must leave the name empty.
    box->SetUp(company::recruit(21, eRank::C));
    EXPECT_EQ(TextOf("_SkillNameLabel"), "");
    EXPECT_EQ(picturesIn("_SkillSlot4"), 0u);
    game.tap("OnSkill4Clicked");
    EXPECT_EQ(TextOf("_SkillNameLabel"), "");
}

TEST_F(InfoBoxes, AToastNamesTheWeaponInItsGradesColourAndLeavesByItself)
{
    auto& game = StartOnEmptyScene();
    cNotification::Create()->Show();
    // The notice is looked up on the screen because no pointer was kept from its creation; its
    // weapon is set after it is shown.
    screen::find<cNotification>()->SetWeapon(company::recruit(71, eRank::A, eWeaponType::God)->GetWeapon());
    game.wait(1);
    EXPECT_TRUE(screen::showsText("Windsong"));
    EXPECT_EQ(screen::find("_Label")->color(), (engine::Color{255, 255, 0}));
    // Nothing taps the notice, so it has to leave in its own time.
    game.waitUntilGone("cNotification", 2);
}

}
