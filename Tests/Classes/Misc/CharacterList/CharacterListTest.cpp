/*
 * Shows the barracks roster and the battle roster with the same filled company and checks sorting,
 * scrolling, the character sheet and the buttons. The fixture stands in for the owner of both
 * screens and writes a word for each request into one list, together with the numbers of clicked
 * entries. Comparing that list at the end of a test shows what arrived, in which order, and that
 * nothing else did.
 */
#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Misc/CharacterList/BarrackCharacterListUI.h"
#include "Classes/Misc/CharacterList/CharacterCompartor.h"
#include "Classes/Misc/CharacterList/CharacterItemUI.h"
#include "Classes/Misc/CharacterList/CharacterListUI.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Driver/Company.h"

namespace
{

namespace company = playtest::company;

using Calls = std::vector<std::string>;

/// Owns either roster screen, and notes what it is asked to do.
class CharacterList : public cGameTest, public IBarrackCharacterListManager, public ICharacterListUIManager
{
protected:
    void SetUp() override { StartOnEmptyScene(); }

    void Cure() override { _Calls.push_back("cure"); }
    void Fire() override { _Calls.push_back("fire"); }
    void SwitchFavorite() override { _Calls.push_back("favourite"); }
    void ShowWeaponEditor() override { _Calls.push_back("weapon"); }
    void ShowSkillEditor() override { _Calls.push_back("skill"); }
    void SetIsActive(bool isActive) override { _Calls.push_back(isActive ? "open" : "close"); }

    /// Entries are numbered from 100 in the list's order, and a click notes that number.
    void AddEntries(cCharacterRoster& roster)
    {
        for (int id = 100; const auto& character : company::fill())
        {
            const auto entry = cCharacterItemUI::Create(character);
            entry->setTag(id);
            // The roster is captured by reference, so it has to outlive its entries. The check for
            // dragging keeps a finger that scrolls from counting as a click.
            entry->RegisterClicked([this, &roster](int tag) {
                if (!roster.IsItemScrollViewDragging())
                    _Calls.push_back(std::to_string(tag));
            });
            // The entry's tag and its ID in the roster are the same number, so the searches for
            // "#101" and the call GetItem(101) mean the same entry.
            roster.AddItem(id++, entry);
        }
    }

    std::shared_ptr<cBarrackCharacterListUI> ShowBarracks()
    {
        const auto roster = cBarrackCharacterListUI::Create(this);
        AddEntries(*roster);
        roster->Show();
        return roster;
    }

    // Both helpers dereference what they find, so the target has to be on screen.
    static std::string TextOf(const char* target) { return screen::captionOf(*screen::find(target)); }
    static engine::Point PlaceOf(const char* target) { return screen::centreOf(*screen::find(target)); }

    Calls _Calls;
};

TEST_F(CharacterList, IsOrderedByFavouriteClassRankAndID)
{
    const auto knight = company::recruit(51, eRank::SSR);
    const auto older = company::recruit(21, eRank::B);
    const auto younger = company::recruit(21, eRank::B);
    const auto gifted = company::recruit(21, eRank::SR);
    const auto favourite = company::recruit(81, eRank::C);
    favourite->SetIsFavorite(true);

    std::vector characters{knight, younger, older, favourite, gifted};
    std::ranges::sort(characters, CharacterCompartor<cCharacter>);
    // The mark outweighs rank C and class 81. Class 21 follows, with SR before the two of rank B,
    // and those go by ID, the older first. The knight of class 51 comes last in spite of SSR.
    EXPECT_EQ(characters, (std::vector{favourite, gifted, older, younger, knight}));
    // For units in battle the favourite mark does not count, so class 51 comes before 81.
    EXPECT_TRUE(CharacterCompartor(company::enlist(knight), company::enlist(favourite)));
}

TEST_F(CharacterList, ATapPicksAnEntryWhileADragOnlyScrolls)
{
    const auto roster = ShowBarracks();
    Game().tap("#101 > OnClicked");
    // Both places are read before the first drag, because the entries move with the list.
    const engine::Point first = PlaceOf("#100");
    const engine::Point fourth = PlaceOf("#103");
    // Each stroke moves the list by three entries, so four strokes bring number 100 + 4 x 3 = 112
    // to the front.
    for (int stroke = 0; stroke < 4; ++stroke)
        Game().drag(fourth, first);
    Game().tap("#112 > OnClicked");
    // The strokes began and ended on entries, yet just the two taps are noted.
    EXPECT_EQ(_Calls, (Calls{"101", "112"}));

    roster->RemoveItem(112);
    EXPECT_EQ(roster->GetItem(112), nullptr);
    Game().tap("#111 > OnClicked");
    EXPECT_EQ(_Calls.back(), "111");
}

TEST_F(CharacterList, ShowsTheNamesOnlyWhileAFingerIsOnTheList)
{
    ShowBarracks();
    // The first target lies outside the list and the second on it, so just the second press brings
    // up the names.
    for (const auto& [target, showsNames] : {std::pair{"_HPLabel", false}, std::pair{"#102", true}})
    {
        Game().press(PlaceOf(target));
        // Gives the names time to appear, and after the release to go away again.
        Game().wait(0.3f);
        EXPECT_EQ(screen::shows("#100 > _NameLabel"), showsNames) << target;
        Game().release(PlaceOf(target));
        Game().wait(0.3f);
        EXPECT_FALSE(screen::shows("#100 > _NameLabel")) << target;
    }
}

TEST_F(CharacterList, AnEntryKeepsOneCursorAndOneDeadCover)
{
    const auto entry = ShowBarracks()->GetItem(100);
    EXPECT_EQ(screen::findAll("_DeadCover").size(), 1u);
    // Switching on twice must not add a second cursor or cover, and switching off once must remove
    // the one there is.
    for (const bool isOn : {true, true, false})
    {
        entry->Select(isOn);
        entry->SetIsDead(isOn);
        EXPECT_EQ(screen::findAll("cCharacterListCursor").size(), isOn ? 1u : 0u);
        EXPECT_EQ(screen::findAll("#100 > _DeadCover").size(), isOn ? 1u : 0u);
    }
}

TEST_F(CharacterList, TheBarracksButtonsReachTheOwnerOnceTheHelpIsTappedAway)
{
    const auto roster = ShowBarracks();
    roster->ShowHelp([this] { _Calls.push_back("help"); });
    // The tap does not reach the button but closes the help, which is why "help" comes first in
    // the list and "fire" is noted once.
    EXPECT_FALSE(Game().tryTap("OnFireButtonClicked"));
    for (const std::string button : {"Cure", "Fire", "Favorite", "Weapon", "Skill", "Close"})
        Game().tap("On" + button + "ButtonClicked");
    EXPECT_EQ(_Calls, (Calls{"help", "cure", "fire", "favourite", "weapon", "skill", "close"}));
}

TEST_F(CharacterList, TheBarracksSheetKeepsNothingOfThePreviousCharacter)
{
    const auto roster = ShowBarracks();
    const auto wizard = company::recruit(61, eRank::SSR);
    // A different character goes first, so that anything left over from it would show up on the
    // wizard's sheet.
    roster->ShowSheet(*company::recruit(21, eRank::C));
    roster->ShowSheet(*wizard);
    // Weapon and passive skill are handed over apart from the sheet, and each can be cleared by
    // itself with null.
    roster->SetWeapon(wizard->GetWeapon());
    roster->SetPSkill(wizard->GetEquippedPassiveSkill());
    EXPECT_EQ(TextOf("_TypeNameLabel"), "Wizard");
    EXPECT_EQ(TextOf("_MAGValueLabel"), std::to_string(wizard->GetMag()));
    EXPECT_EQ(TextOf("_WeaponLevelLabel"), std::to_string(company::teamLevel));
    // A second child here would be the previous character's class icon.
    EXPECT_EQ(screen::find("_ClassIconSlot")->children().size(), 1u);
    EXPECT_TRUE(screen::shows("_PSkillLevel"));

    roster->SetWeapon(nullptr);
    roster->SetPSkill(nullptr);
    // A rank is shown first, so that None has something to remove.
    roster->SetRank(eRank::SSR);
    roster->SetRank(eRank::None);
    for (const char* slot : {"_WeaponSlot", "_PSkillSlot", "_RankLayer"})
        EXPECT_TRUE(screen::find(slot)->children().empty()) << slot;
    EXPECT_EQ(TextOf("_WeaponLevelLabel"), "--");
    EXPECT_EQ(TextOf("_PSkillLevelLabel"), "--");
    EXPECT_FALSE(screen::shows("_PSkillLevel"));
}

TEST_F(CharacterList, TheBattleFormHasALongListAGaugeAndClickableSlots)
{
    const auto roster = cCharacterListUI::Create(this, false, engine::director().windowSize());
    AddEntries(*roster);
    // A click is registered for this slot and not for _USkillInfoSlot, so the tap on the other one
    // leaves no trace in the list.
    roster->GetSSkillInfoSlot()->RegisterClicked([this] { _Calls.push_back("super"); });
    roster->Show();
    EXPECT_FALSE(screen::shows("_CureButton"));
    Game().tap("#107 > OnClicked");
    Game().tap("_SSkillInfoSlot > OnClicked");
    Game().tap("_USkillInfoSlot > OnClicked");
    EXPECT_EQ(_Calls, (Calls{"107", "super"}));

    const engine::Node& cover = *screen::find("_HPBar");
    // A negative share counts as 0, where the cover spans the whole gauge.
    roster->SetHPPercentage(-0.2f);
    const engine::Rect gauge = cover.boundingBox();
    roster->SetHPPercentage(0.75f);
    // The cover hides the missing life: at 0.75 it is 1 - 0.75 = a quarter of the gauge wide and
    // keeps its right edge, so the gauge empties from the right.
    EXPECT_NEAR(cover.boundingBox().size.width, gauge.size.width / 4, 0.01);
    EXPECT_NEAR(cover.boundingBox().right(), gauge.right(), 0.01);
}

TEST_F(CharacterList, TheFormWithAHeaderHasAShortListAndButtonsThatReachTheOwner)
{
    // The second argument asks for the header: the list then sits in the short bar, and the cure
    // and fire buttons can be tapped.
    const auto roster = cCharacterListUI::Create(this, true, engine::director().windowSize());
    AddEntries(*roster);
    roster->Show();
    EXPECT_TRUE(screen::shows("_ShortBar > cItemScrollView"));
    EXPECT_FALSE(screen::shows("_LongBar"));

    Game().tap("cCharacterListUI > OnCureButtonClicked");
    Game().tap("cCharacterListUI > OnFireButtonClicked");
    Game().tap("#101 > OnClicked");
    EXPECT_EQ(_Calls, (Calls{"cure", "fire", "101"}));
}

}
