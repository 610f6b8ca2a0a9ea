/*
 * Plays the roster of characters: selecting, marking favourites, curing the fallen, scrolling and
 * the flow script's hooks. Tests of saving come in two runs, the first killed without a regular
 * end and the second reading what had reached the save. They save everything once before acting,
 * so that the recruits exist in the second run and whatever else it finds was saved by the action
 * itself.
 */
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/RosterTest.h"

using playtest::Driver;
using testing::ElementsAre;

namespace
{

constexpr char BACK[] = "cBarrackCharacterListUI > OnCloseButtonClicked";

class RosterPlay : public cRosterTest
{
protected:
    static void Select(Driver& game, unsigned characterID) { game.tap(Entry(characterID) + " > OnClicked"); }

    // Keeps the entries that show the cursor, in list order, so a test also notices if none or
    // several are selected.
    static std::vector<unsigned> Selected()
    {
        std::vector<unsigned> ids = EntryIDs();
        std::erase_if(ids, [](unsigned id) { return !screen::shows(Entry(id) + " > cCharacterListCursor"); });
        return ids;
    }

    // The IDs come in the order of recruiting, and the characters are marked dead before the
    // roster is opened.
    static std::vector<unsigned> RecruitFallen(int count)
    {
        const std::vector<unsigned> ids = Recruit(count);
        for (const unsigned id : ids)
            Find(id)->SetIsDead(true);
        return ids;
    }
};

}

TEST_F(RosterPlay, AFavouriteSurvivesACrashAndMovesUpAtTheNextOpening)
{
    RunGameAndKill([](Driver& game) {
        const auto ids = Recruit(2);
        cData::Instance()->SaveEverything();
        OpenRoster(game);
        EXPECT_THAT(Selected(), ElementsAre(Hero().GetCharacterID()));
        EXPECT_FALSE(game.tryTap("OnFavoriteButtonClicked")) << "the hero stays a favourite";

        Select(game, ids[1]);
        EXPECT_FALSE(screen::shows("_FavoriteOnButton"));
        game.tap("OnFavoriteButtonClicked");
        EXPECT_TRUE(screen::shows("_FavoriteOnButton"));
        EXPECT_TRUE(screen::shows(Entry(ids[1]) + " > _FavoriteIcon"));
        // The list does not reorder while it is open; the new favourite is still last.
        EXPECT_THAT(EntryIDs(), ElementsAre(Hero().GetCharacterID(), ids[0], ids[1]));
    });
    RunGame([](Driver& game) {
        OpenRoster(game);
        const auto ids = EntryIDs();
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_TRUE(Find(ids[1])->GetIsFavorite());
        // The later recruit has the higher ID, so only its mark can have put it ahead of the
        // other.
        EXPECT_GT(ids[1], ids[2]);
    });
}

TEST_F(RosterPlay, CuresByDraughtGemsAndCoinsSurviveACrash)
{
    RunGameAndKill([](Driver& game) {
        // Four fallen against three cures, one by each means, so exactly one must still be dead in
        // the second run.
        const auto fallen = RecruitFallen(4);
        GameInfo().ModifyCureRemainder(1);
        // Exactly the price of one cure in coins and one in money, so both balances end at zero.
        SetPurse({5000, 30});
        cData::Instance()->SaveEverything();
        OpenRoster(game);

        Select(game, fallen[0]);
        game.tap("_CureButton");
        EXPECT_FALSE(screen::shows("cCureDialogBox")) << "a draught is spent without asking";
        EXPECT_EQ(Caption("_CureRemainderLabel"), "0");
        EXPECT_FALSE(screen::shows(Entry(fallen[0]) + " > _DeadCover"));
        // Someone already cured cannot be cured again.
        EXPECT_FALSE(game.tryTap("_CureButton"));

        Select(game, fallen[1]);
        game.tap("_CureButton");
        game.tap("_MoneyButton");
        EXPECT_EQ(Purse(), (sPurse{5000, 0}));
        EXPECT_EQ(Caption("_MoneyLabel"), "0");

        Select(game, fallen[2]);
        game.tap("_CureButton");
        game.tap("_CoinButton");
        EXPECT_EQ(Caption("_CoinLabel"), "0");
    });
    RunGame([](Driver& game) {
        OpenRoster(game);
        EXPECT_EQ(Purse(), sPurse{});
        EXPECT_EQ(GameInfo().GetCureRemainder(), 0);
        EXPECT_EQ(screen::findAll("_DeadCover").size(), 1u);
        EXPECT_TRUE(Find(EntryIDs().back())->GetIsDead());
    });
}

TEST_F(RosterPlay, ACureIsShownAndSavedEvenWhenTheListHasNoEntries)
{
    // Written before the game starts, so the layout of the list's entries is already broken when
    // the roster opens.
    _Overlay.Write("UI/CCB/CharacterItemUI.ccbi", "broken");
    RunGameAndKill([](Driver& game) {
        // Without entries nobody can be picked, so the hero, whom the roster opens at, is the one to cure.
        Hero().SetIsDead(true);
        GameInfo().ModifyCureRemainder(1);
        cData::Instance()->SaveEverything();
        OpenRoster(game);
        game.tap("_CureButton");
        EXPECT_EQ(Caption("_CureRemainderLabel"), "0");
        EXPECT_FALSE(game.tryTap("_CureButton"));
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("CharacterItemUI.ccbi")));
    });
    RunGame([](Driver&) {
        EXPECT_FALSE(Hero().GetIsDead());
        EXPECT_EQ(GameInfo().GetCureRemainder(), 0);
    });
}

TEST_F(RosterPlay, ARefusedOrCancelledCureTakesNothing)
{
    auto& game = StartGame();
    const unsigned fallen = RecruitFallen(1).front();
    // One short of either price, 5000 coins or 30 money.
    SetPurse({4999, 29});
    OpenRoster(game);
    Select(game, fallen);

    game.tap("_CureButton");
    // The coin button is dead for want of one coin; the other three lie outside the dialog, which
    // must keep taps from them.
    for (const char* target : {"_CoinButton", "OnSkillButtonClicked", "cCharacterItemUI[0] > OnClicked", BACK})
        EXPECT_FALSE(game.tryTap(target)) << target;
    game.tap("cCureDialogBox > OnCloseButtonClicked");

    game.tap("_CureButton");
    // Too little money closes the dialog and leads to the purchase screen instead of curing.
    game.tap("_MoneyButton");
    EXPECT_FALSE(screen::shows("cCureDialogBox"));
    game.tap("cIAPUI > OnCloseButtonClicked");
    EXPECT_EQ(Purse(), (sPurse{4999, 29}));
    EXPECT_TRUE(Find(fallen)->GetIsDead());
}

TEST_F(RosterPlay, FiftyFourScrollWithoutBeingSelectedAndReopenAtTheHero)
{
    auto& game = StartGame();
    // With the hero this makes 54 entries, too many to fit in view.
    const unsigned last = Recruit(53).back();
    const unsigned hero = Hero().GetCharacterID();
    OpenRoster(game);
    EXPECT_FALSE(IsInView(last));

    DragListToItsEnd(game);
    EXPECT_TRUE(IsInView(last));
    // Dragging across entries must scroll them without counting as a tap on one.
    EXPECT_THAT(Selected(), ElementsAre(hero));
    Select(game, last);
    EXPECT_THAT(Selected(), ElementsAre(last));

    game.tap(BACK);
    // Opening again drops both the selection and the scrolled position.
    game.tap(ROSTER_DOOR);
    EXPECT_TRUE(IsInView(hero));
    EXPECT_THAT(Selected(), ElementsAre(hero));
}

TEST_F(RosterPlay, TheFlowScriptSelectsShowsHelpAndHearsOfTheClosing)
{
    // The script has to be in place before the game starts.
    SetFlowScript("flow = cFlow() shown = 0 flow:OnShowMainMenu(function() shown = shown + 1 end)");
    auto& game = StartGame();
    const auto ids = Recruit(2);
    OpenRoster(game);

    Lua("flow:SelectBarrackCharacter(" + std::to_string(ids[0]) + ")");
    EXPECT_THAT(Selected(), ElementsAre(ids[0]));
    Lua("flow:SelectBarrackCharacter(987654)");
    Select(game, ids[1]);
    EXPECT_THAT(Selected(), ElementsAre(ids[1])) << "an unknown ID must not jam the list";

    // Resets the count, since the main menu was already shown on the way here; the 1 at the end
    // then stands for the closing alone.
    Lua("shown = 0 flow:ShowCharacterListHelp(function() helped = 'yes' end)");
    game.tap("OnHelpClicked");
    EXPECT_EQ(Lua("return helped"), "yes");
    game.tap(BACK);
    EXPECT_EQ(Lua("return shown"), "1");
}
