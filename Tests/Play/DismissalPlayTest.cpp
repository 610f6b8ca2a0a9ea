/*
 * Plays the screen on which companions are dismissed in bulk and reads the result from its labels
 * and from the company itself. The tests cover the limit on who must stay, the selection that
 * comes along from the roster, favourites, and a grid long enough to scroll. The grid takes the
 * first tap after a scroll as the end of that scroll, so a tap has to be spent before marks count.
 */
#include "Classes/Data/Data.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/RosterTest.h"

using playtest::Driver;

namespace
{

constexpr char BACK[] = "cBatchDeleteCharacterUI > OnCloseButtonClicked";

class DismissalPlay : public cRosterTest
{
protected:
    /// Opens with the hero shown, and spends the tap that the grid takes for the end of its first scroll.
    static void OpenDismissal(Driver& game)
    {
        OpenRoster(game);
        game.tap("OnFireButtonClicked");
        Tap(game, Hero().GetCharacterID());
    }

    static void Tap(Driver& game, unsigned characterID) { game.tap(Entry(characterID) + " > OnClicked"); }

    // Joins three labels into one text, marked of company/limit for price, so that a single
    // comparison checks them together.
    static std::string Tally()
    {
        return Caption("_SelectedCountLabel") + " of " + Caption("_CharacterCountLabel") + " for " +
               Caption("_CoinPriceLabel");
    }
};

}

TEST_F(DismissalPlay, ElevenMustStayAndADismissalSurvivesACrash)
{
    RunGameAndKill([](Driver& game) {
        // Fourteen recruits and the hero make the 15 of the tally. They are saved at once, so the
        // second run depends on the dismissal's own save alone.
        const auto ids = Recruit(14);
        cData::Instance()->SaveEverything();
        OpenDismissal(game);
        for (int index = 0; index < 5; ++index)
            Tap(game, ids[index]);
        // Five at 50 coins each make 250, but 15 - 5 leaves 10, one short of the 11 who must stay,
        // so confirming is refused.
        EXPECT_EQ(Tally(), "5 of 15/50 for 250");
        game.tap("_ConfirmButton");
        game.waitForText("At least 11 members must stay");
        game.tap("cDialogBox > OK");

        // A tap on a marked companion takes the mark away. The first stays home, while the fifth
        // is unmarked and marked again, which leaves four marks and 15 - 4 = 11.
        Tap(game, ids[0]);
        Tap(game, ids[4]);
        Tap(game, ids[4]);
        game.tap("_ConfirmButton");
        game.waitForText("Dismiss 4 companions?");
        // While the question is open, nothing beneath it may be reached.
        for (const char* covered : {"_ConfirmButton", "cCharacterItemUI[0] > OnClicked", BACK})
            EXPECT_FALSE(game.tryTap(covered)) << covered;
        game.tap("cDialogBox > Cancel");
        EXPECT_EQ(CountCharacters(), 15);
        EXPECT_EQ(Purse(), sPurse{});

        game.tap("_ConfirmButton");
        game.tap("cDialogBox > OK");
        EXPECT_EQ(Tally(), "0 of 11/50 for 0");
        // Four dismissed at 50 coins each.
        EXPECT_EQ(Caption("_CoinLabel"), "200");
        EXPECT_EQ(Caption("_STRLabel"), "--");
        EXPECT_TRUE(Find(ids[0]));
        EXPECT_FALSE(Find(ids[4]));
    });
    RunGame([](Driver& game) {
        OpenRoster(game);
        EXPECT_EQ(EntryIDs().size(), 11u);
        EXPECT_EQ(Purse(), (sPurse{200, 0}));
    });
}

TEST_F(DismissalPlay, TheRostersChoiceArrivesMarkedAndFavouritesCannotBe)
{
    auto& game = StartGame();
    const auto ids = Recruit(2, eRank::SSR);
    Find(ids[0])->SetIsFavorite(true);
    OpenRoster(game);
    Tap(game, ids[1]);
    game.tap("OnFireButtonClicked");
    EXPECT_FALSE(screen::shows(ROSTER));
    EXPECT_FALSE(game.tryTap("OnSettingButtonClicked"));
    EXPECT_EQ(Tally(), "1 of 3/50 for 50");
    game.tap("OnSkill4Clicked");
    EXPECT_NE(Caption("_SkillNameLabel"), "");

    Tap(game, ids[1]);
    EXPECT_EQ(Tally(), "1 of 3/50 for 50") << "the first tap only ends the opening scroll";
    // The first tap removes the mark that came from the roster; the favourite and the hero then
    // refuse theirs, so the tally is 0.
    for (const unsigned id : {ids[1], ids[0], Hero().GetCharacterID()})
        Tap(game, id);
    EXPECT_EQ(Tally(), "0 of 3/50 for 0");
    EXPECT_EQ(Caption("_SkillNameLabel"), "");
    EXPECT_FALSE(game.tryTap("_ConfirmButton"));

    // Marks are dropped when the screen closes: the roster shows the hero selected, and reopening
    // starts from 0.
    Tap(game, ids[1]);
    game.tap(BACK);
    EXPECT_TRUE(screen::shows(Entry(Hero().GetCharacterID()) + " > cCharacterListCursor"));
    game.tap("OnFireButtonClicked");
    EXPECT_EQ(Tally(), "0 of 3/50 for 0");
}

TEST_F(DismissalPlay, AGridOfFiftyFourScrollsAndStaysInViewWhenItShrinks)
{
    auto& game = StartGame();
    // With the hero the company counts 54, more than the limit of 50 shown.
    const auto ids = Recruit(53);
    OpenDismissal(game);
    EXPECT_TRUE(IsInView(Hero().GetCharacterID()));
    DragListToItsEnd(game);
    EXPECT_EQ(Tally(), "0 of 54/50 for 0") << "dragging marks nobody";
    ASSERT_TRUE(IsInView(ids.back()));

    Tap(game, ids.back());
    EXPECT_EQ(Tally(), "0 of 54/50 for 0") << "the first tap only ends the scroll";
    // Includes the last recruit again, as his earlier tap marked nobody. Dismissing 14 of 54
    // leaves 40, and the grid must move back so that it does not show an empty stretch.
    for (const unsigned id : std::span(ids).last(14))
        Tap(game, id);
    game.tap("_ConfirmButton");
    game.tap("cDialogBox > OK");
    EXPECT_EQ(Tally(), "0 of 40/50 for 0");
    EXPECT_TRUE(IsInView(Hero().GetCharacterID()));
}
