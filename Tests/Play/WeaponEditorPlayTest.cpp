/*
 * Plays the weapon editor: its list with tabs and pages, the comparison with the weapon in hand,
 * and the equipping and discarding of spares. Tests put weapons into the armoury and open the
 * editor through the roster, which first saves what was set up. A weapon in hand is not listed as
 * a spare; equipping another moves the old one into the list. Many expected values rest on the
 * order of the list and on its four cells to a page.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Tests/Support/ArmouryTest.h"

using playtest::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr char BACK[] = "cWeaponEditorUI > OnCloseButtonClicked";
// Green marks a value better than that of the weapon in hand and red a worse one; black stands for
// no difference worth showing.
constexpr engine::Color GREEN{0, 128, 0};
constexpr engine::Color RED{255, 0, 0};

class WeaponEditorPlay : public cArmouryTest
{
protected:
    static cCharacter& Hero()
    {
        return *QVLib::cSingleton<cCharacterManager>::Instance()->FindCharacter(GameInfo().GetMainCharacterID());
    }

    // The manager behind the screen, for what a tap cannot do, such as asking for an unknown
    // character.
    static cWeaponEditorUIManager& Editor() { return *GameSystem().GetMainMenuSystem()->GetWeaponEditorUIManager(); }

    static void OpenRoster(Driver& game)
    {
        // What the test set up is saved, as the game would have saved it, before the player acts.
        cData::Instance()->SaveEverything();
        game.tap("cTitleScreen > OnClicked");
        game.tap("OnBarrackCharacterListButtonClicked");
    }

    static void OpenEditor(Driver& game)
    {
        OpenRoster(game);
        game.tap("OnWeaponButtonClicked");
        game.waitFor("cWeaponEditorUI");
    }

    // Needs the label to be on the screen, since the result of the search is used unchecked.
    static engine::Color StrengthColor() { return screen::find("_SelectedSTRValueLabel")->color(); }
};

}

TEST_F(WeaponEditorPlay, AnEquippedWeaponSurvivesACrashAndTheOldOneBecomesASpare)
{
    RunGameAndKill([](Driver& game) {
        const auto oldWeapon = Hero().GetWeapon();
        // The hero's strength without a weapon. Adding the new weapon's strength gives the total
        // expected after the change.
        const int bareStrength = Hero().GetStr() - oldWeapon->GetStr();
        // Fills the armoury with a weapon that the first tab does not list: the editor opens on
        // the hero's kind, so the sword stands there alone.
        AddSpare(IRON_LANCE);
        const auto newWeapon = Weapons().FindWeapon(AddSpare(SILVER_SWORD));
        OpenEditor(game);
        EXPECT_THAT(ListedIDs(), ElementsAre(newWeapon->GetWeaponID()));
        EXPECT_TRUE(screen::shows("_Item0 > _SelectingSprite"));

        game.tap("_EquipButton");
        EXPECT_EQ(Hero().GetStr(), bareStrength + newWeapon->GetStr());
        EXPECT_EQ(Caption("_EquipedNameLabel"), "Silver Sword Lv.7");
        EXPECT_EQ(Caption("cNotification > _Label"), "Silver Sword Lv.7");
        // The two weapons have changed places: the one taken off is now the spare.
        EXPECT_THAT(ListedIDs(), ElementsAre(oldWeapon->GetWeaponID()));
        EXPECT_FALSE(screen::shows("_EquipButton"));
    });
    RunGame([](Driver& game) {
        OpenEditor(game);
        EXPECT_EQ(Caption("_EquipedNameLabel"), "Silver Sword Lv.7");
        EXPECT_EQ(Caption("_SelectedNameLabel"), "Iron Sword Lv.1");
        // The old sword and the lance. The number covers spares of every kind, whatever the tab
        // lists, and leaves out the one in hand.
        EXPECT_EQ(Caption("_WeaponCountLabel"), "2/100");
    });
}

TEST_F(WeaponEditorPlay, ADiscardNeedsConfirmingPaysNothingAndSurvivesACrash)
{
    RunGameAndKill([](Driver& game) {
        const unsigned kept = AddSpare(IRON_SWORD);
        const unsigned unwanted = AddSpare(SILVER_SWORD);
        cData::Instance()->SaveEverything();
        OpenEditor(game);
        // The Silver Sword comes before the Iron Sword in the list, although it was added later
        // than the one to be kept.
        TapCell(game, 0);
        game.tap("_DiscardButton");
        game.waitForText("Discard Silver Sword Lv.7?");
        for (const char* covered : {"_EquipButton", "_Item1 > OnClicked", BACK})
            EXPECT_FALSE(game.tryTap(covered)) << covered;
        game.tap("cDialogBox > Cancel");
        // Cancelling leaves both weapons and their order as they were, and the selection too,
        // since the discard button works again at once.
        EXPECT_THAT(ListedIDs(), ElementsAre(unwanted, kept));

        game.tap("_DiscardButton");
        game.tap("cDialogBox > OK");
        EXPECT_THAT(ListedIDs(), ElementsAre(kept));
        EXPECT_EQ(Caption("_WeaponCountLabel"), "1/100");
        EXPECT_FALSE(screen::shows("_DiscardButton"));
    });
    RunGame([](Driver& game) {
        OpenEditor(game);
        EXPECT_EQ(Caption("_WeaponCountLabel"), "1/100");
        EXPECT_EQ(Caption("_Item0 > _NameLabel"), "Iron Sword Lv.1");
        // The hero started with nothing, so a sum of zero shows that no coin or money was paid for
        // the weapon.
        EXPECT_EQ(GameInfo().GetCoin() + GameInfo().GetMoney(), 0);
    });
}

TEST_F(WeaponEditorPlay, OnlyAWeaponOfTheClassIsComparedAndEquipped)
{
    auto& game = StartGame();
    AddSpare(23'010);
    AddSpare(7070);
    // The weapon he held until now joins the two added above, so the tab for all kinds has three
    // cells.
    Hero().EquipWeapon(AddSpare(SILVER_SWORD));
    const auto held = Hero().GetWeapon();
    OpenEditor(game);
    game.tap("_AllButton");

    TapCell(game, 0);
    // The first cell is stronger than the sword in hand and the third is weaker; the second,
    // tapped last, belongs to another class.
    EXPECT_EQ(StrengthColor(), GREEN);
    TapCell(game, 2);
    EXPECT_EQ(StrengthColor(), RED);
    EXPECT_FALSE(screen::shows("cUnequipableAnimation"));

    TapCell(game, 1);
    EXPECT_EQ(Caption("_SelectedRangeLabel"), "2-4");
    // Black although the strengths may well differ, because a weapon he cannot use is not
    // compared.
    EXPECT_EQ(StrengthColor(), engine::Black);
    // A disabled button that says why stands in the equip button's place.
    EXPECT_TRUE(screen::shows("cUnequipableAnimation"));
    EXPECT_FALSE(screen::shows("_EquipButton"));
    EXPECT_FALSE(game.tryTap("cUnequipableAnimation > Not for this class"));
    EXPECT_EQ(Hero().GetWeapon(), held);
    // The weapon already in hand is not offered for equipping either.
    EXPECT_FALSE(Editor().CheckEquipability(held));

    // Going back to a usable weapon must bring the real button back, not leave the disabled one in
    // its place.
    TapCell(game, 0);
    EXPECT_FALSE(screen::shows("cUnequipableAnimation"));
    EXPECT_TRUE(screen::shows("_EquipButton"));
}

TEST_F(WeaponEditorPlay, AStatThatTheWeaponLacksIsWorseOnlyWhenTheHeldOneHasIt)
{
    auto& game = StartGame();
    // A rare weapon has two stats beside its main one, and a common one none.
    Hero().EquipWeapon(AddSpare(SILVER_SWORD, eWeaponType::Rare));
    const auto held = Hero().GetWeapon();
    const auto lacking = Weapons().FindWeapon(AddSpare(IRON_SWORD));
    OpenEditor(game);
    TapCell(game, 0);
    ASSERT_EQ(Caption("_SelectedNameLabel"), "Iron Sword Lv.1");

    int worse = 0;
    for (const auto& [attr, label] :
         {std::pair{eAttrType::Def, "_SelectedDEFValueLabel"}, std::pair{eAttrType::Tec, "_SelectedTECValueLabel"},
          std::pair{eAttrType::Mag, "_SelectedMAGValueLabel"}, std::pair{eAttrType::Men, "_SelectedMENValueLabel"}})
    {
        // A condition of the test and not its subject: the common sword must lack the stat for the
        // label to say "--".
        ASSERT_EQ(lacking->GetAttribute(attr), 0) << label;
        EXPECT_EQ(Caption(label), "--");
        // Losing a stat that the held weapon has is a loss and shows red. Where neither weapon has
        // it, there is nothing to lose and the label stays black.
        const bool isHeld = held->GetAttribute(attr) > 0;
        EXPECT_EQ(screen::find(label)->color(), isHeld ? RED : engine::Black) << label;
        worse += isHeld;
    }
    // Matches the two extra stats of the rare weapon, and so makes sure that the red branch was
    // tested at all.
    EXPECT_EQ(worse, 2);
}

TEST_F(WeaponEditorPlay, EmptyHandsAreComparedAsNothing)
{
    auto& game = StartGame();
    // ID 0 empties the hands, and the hero's Iron Sword becomes a spare. It is then compared with
    // nothing, so its strength counts as a gain.
    Hero().EquipWeapon(0);
    OpenEditor(game);
    EXPECT_EQ(StrengthColor(), GREEN);
    game.tap("_EquipButton");
    EXPECT_EQ(Caption("_EquipedNameLabel"), "Iron Sword Lv.1");
    // With bare hands there is no old weapon to come back into the list.
    EXPECT_THAT(ListedIDs(), IsEmpty());
}

TEST_F(WeaponEditorPlay, NewWeaponsComeFirstUntilTheEditorHasBeenClosed)
{
    RunGameAndKill([](Driver& game) {
        const unsigned rare = AddSpare(SILVER_SWORD, eWeaponType::Rare);
        const auto twins = AddSpares(SILVER_SWORD, 2);
        const unsigned highest = AddSpare(23'010);
        const unsigned legend = AddSpare(IRON_SWORD + 1, eWeaponType::God);
        // Takes the mark off the weapons added so far, so the one added next is the only new one.
        Weapons().ClearNewWeapon();
        const unsigned fresh = AddSpare(IRON_SWORD);
        OpenEditor(game);
        // The new weapon leads although it is a common Iron Sword. The others follow in the usual
        // order, and the four fill the first page.
        EXPECT_THAT(ListedIDs(), ElementsAre(fresh, legend, highest, rare));
        EXPECT_EQ(screen::findAll("_NewIcon").size(), 1u);
        game.tap("_PageDownButton");
        // Two equal weapons are told apart by age, the later one first.
        EXPECT_THAT(ListedIDs(), ElementsAre(twins[1], twins[0]));
        game.tap(BACK);
    });
    RunGame([](Driver& game) {
        OpenEditor(game);
        // The mark was given up on closing and this was saved, so the list now starts with the
        // legend in place of the newer Iron Sword.
        EXPECT_EQ(Caption("_Item0 > _NameLabel"), "Daybreak Lv.1");
        EXPECT_FALSE(screen::shows("_NewIcon"));
    });
}

TEST_F(WeaponEditorPlay, AHundredWeaponsAreEachListedOnceUnderTheirOwnTab)
{
    auto& game = StartGame();
    // 9 + 8 + 78 + 1 + 4 make 100, a full armoury, and the last kind stays empty on purpose. The
    // hero's own weapon is not among them.
    const std::pair<std::string, std::vector<unsigned>> kinds[] = {
        {"Sword", AddSpares(IRON_SWORD, 9)}, {"Lance", AddSpares(IRON_LANCE, 8)}, {"Bow", AddSpares(ASH_BOW, 78)},
        {"Mace", AddSpares(1030, 1)},        {"Staff", AddSpares(1060, 4)},       {"Bastard", {}}};
    OpenEditor(game);

    // Collects the IDs page by page until the page-down button refuses. A weapon listed twice
    // would appear twice in the result and fail the comparison.
    const auto leafThrough = [&](const std::string& tab) {
        game.tap("_" + tab + "Button");
        EXPECT_TRUE(screen::shows("_" + tab + "OnSprite"));
        EXPECT_FALSE(game.tryTap("_PageUpButton"));
        std::vector<unsigned> seen;
        // The body runs first, so a single or an empty page is read as well. The limit ends the
        // loop if paging should never stop.
        do
            std::ranges::copy(ListedIDs(), std::back_inserter(seen));
        while (seen.size() <= 100 && game.tryTap("_PageDownButton"));
        return seen;
    };
    std::vector<unsigned> all;
    for (const auto& [tab, ids] : kinds)
    {
        EXPECT_THAT(leafThrough(tab), testing::UnorderedElementsAreArray(ids)) << tab;
        std::ranges::copy(ids, std::back_inserter(all));
    }
    // The tab visited last has no weapon, and still counts as one page.
    EXPECT_EQ(Page(), "1/1");
    EXPECT_EQ(Caption("_WeaponCountLabel"), "100/100");
    EXPECT_THAT(leafThrough("All"), testing::UnorderedElementsAreArray(all));
    EXPECT_FALSE(screen::shows("_BastardOnSprite"));
    // The walk through all kinds ended on the last of 25 pages, 100 weapons at four a page, so one
    // step back is page 24.
    game.tap("_PageUpButton");
    EXPECT_EQ(Page(), "24/25");
}

TEST_F(WeaponEditorPlay, DiscardingTheLastWeaponOfAFilteredPageTurnsBack)
{
    auto& game = StartGame();
    // Five swords make a page of four and one of a single weapon. The bows are not listed here,
    // but if the page count took them in, the emptied second page would seem to exist still.
    AddSpares(IRON_SWORD, 5);
    AddSpares(ASH_BOW, 8);
    OpenEditor(game);
    game.tap("_PageDownButton");
    TapCell(game, 0);
    game.tap("_DiscardButton");
    game.tap("cDialogBox > OK");
    EXPECT_EQ(Page(), "1/1");
    EXPECT_EQ(ListedIDs().size(), 4u);
}

TEST_F(WeaponEditorPlay, TheScriptTurnsBackFromTheLatestWeaponOnlyInAnOpenEditor)
{
    auto& game = StartGame();
    // Nine weapons with the one below, so three pages of 4, 4 and 1.
    AddSpares(SILVER_SWORD, 8);
    AddSpare(IRON_SWORD);
    EXPECT_EQ(Lua("flow:ShowLatestWeapon()"), "nil");
    OpenEditor(game);

    game.tap("_PageDownButton");
    // From the second page the call changes nothing, while from the third it goes straight to the
    // first.
    Lua("flow:ShowLatestWeapon()");
    EXPECT_EQ(Page(), "2/3");
    game.tap("_PageDownButton");
    Lua("flow:ShowLatestWeapon()");
    EXPECT_EQ(Page(), "1/3");

    game.tap(BACK);
    // Closing must end the script's access as well, so the answer is again the same as before the
    // editor was opened.
    EXPECT_EQ(Lua("flow:ShowLatestWeapon()"), "nil");
}

TEST_F(WeaponEditorPlay, TheRosterIsOutOfReachMeanwhileAndThenShowsTheNewWeapon)
{
    auto& game = StartGame();
    AddSpare(SILVER_SWORD);
    OpenEditor(game);
    game.tap("_EquipButton");
    for (const char* covered : {"OnSkillButtonClicked", "OnFireButtonClicked", "OnTavernButtonClicked"})
        EXPECT_FALSE(game.tryTap(covered)) << covered;

    game.tap(BACK);
    // The roster beneath was already open during the change, so it has to take up the new weapon's
    // level and strength.
    EXPECT_EQ(Caption("_WeaponLevelLabel"), "7");
    EXPECT_EQ(Caption("_STRValueLabel"), std::to_string(Hero().GetStr()));
    game.tap("OnWeaponButtonClicked");
    EXPECT_EQ(Caption("_SelectedNameLabel"), "Iron Sword Lv.1");
}

TEST_F(WeaponEditorPlay, AnUnknownCharacterOpensNothingAndClosingIsAnnounced)
{
    auto& game = StartGame();
    OpenRoster(game);
    // Counted by reference in the handler, which shows both that closing is announced and that it
    // happens once.
    int closings = 0;
    Editor().RegisterEventHandler<cWeaponEditorUIDisappearedEventEventHandler>([&](const auto&) {
        ++closings;
        return true;
    });
    // An ID that no character has must be turned down before the screen opens. It must not count
    // as a closing either, which the final count of 1 confirms.
    Editor().Activate(999'999);
    EXPECT_FALSE(screen::shows("cWeaponEditorUI"));

    Editor().Activate(Hero().GetCharacterID());
    game.tap(BACK);
    EXPECT_FALSE(screen::shows("cWeaponEditorUI"));
    EXPECT_EQ(closings, 1);
}
