/*
 * Drives the main menu by touches and checks the chapter strip, the screens that open above it,
 * the volumes, the payouts and the invite code. Most strip tests open the menu at a chosen team
 * level, then compare the places of the cards with the marker and the shift of the landscape with
 * that of the strip. Entering a level is read from the battle system after a few frames. Tests of
 * saved state use several runs over the same data, and server pages are set before the run that is
 * to see them.
 */
#include "Classes/Data/Data.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenu.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/MainMenuTest.h"

#include <filesystem>

using engine::Point;
using playtest::Driver;

class MainMenuPlay : public cMainMenuTest
{
protected:
    static Point CardOf(int level)
    {
        // The chapter's label is a child of its card, so the parent gives the whole card. The
        // label must exist, as the result of the search is dereferenced at once.
        return screen::centreOf(*screen::find("Chapter " + std::to_string(level))->parent());
    }

    static Point Marker() { return screen::centreOf(*screen::find("_SelectingSlot")); }

    /// A node's box in design points.
    static engine::Rect WorldBoxOf(std::string_view target)
    {
        const engine::Node& node = *screen::find(target);
        // A bounding box is given in the space of the node's parent, so it is the parent's
        // transform that takes it to design points.
        return node.parent()->transformToWorld().apply(node.boundingBox());
    }
    static engine::Rect CardBoxOf(int level)
    {
        const engine::Node& card = *screen::find("Chapter " + std::to_string(level))->parent();
        return card.parent()->transformToWorld().apply(card.boundingBox());
    }
    static float MeadowY() { return screen::centreOf(*screen::find("_Layer5")).y; }
    /// The meadow goes a quarter of the way that the strip goes.
    static constexpr float MEADOW_PACE = 0.25f;

    /// 0 when the game stays in the menu.
    static int EnteredLevel(Driver& game)
    {
        // A tap needs a few frames to take effect, so the battle system is looked for only after
        // them.
        game.step(5);
        return GameSystem().GetBattleSystem() ? std::stoi(Lua("return flow:GetBattleLevel()")) : 0;
    }

    static void TapTimes(Driver& game, const char* button, int times)
    {
        for (int i = 0; i < times; ++i)
            game.tap(button);
    }

    Driver& OpenMenuAtLevel(int teamLevel)
    {
        Driver& game = StartGame();
        GameInfo().SetTeamLevel(teamLevel);
        // The level is set and saved before the menu opens, because the menu places its strip by
        // it.
        cData::Instance()->SaveEverything();
        OpenMenu(game);
        return game;
    }
};

TEST_F(MainMenuPlay, OnlyAQuickStillTapOnAnOpenCardEntersItsLevel)
{
    Driver& game = OpenMenuAtLevel(3);
    game.tapAt(CardOf(4));
    EXPECT_EQ(EnteredLevel(game), 0) << "locked";

    game.press(CardOf(2));
    // Long enough to count as holding the card instead of tapping it.
    game.wait(0.45f);
    game.release(CardOf(2));
    EXPECT_EQ(EnteredLevel(game), 0) << "held";

    // Only two frames long, so it is the distance of 20 points that rules it out, not the time.
    game.drag(CardOf(2), CardOf(2) + Point{20, 0}, 2);
    EXPECT_EQ(EnteredLevel(game), 0) << "moved";

    game.tapAt(CardOf(2));
    EXPECT_EQ(EnteredLevel(game), 2);
    game.waitFor("cBattleInfoUI");
}

TEST_F(MainMenuPlay, TheFightButtonEntersTheOpenLevelUnderTheMarker)
{
    Driver& game = OpenMenuAtLevel(3);
    // The menu opens with the card of the team level under the marker, here 3, which is also the
    // last open one.
    EXPECT_EQ(CardOf(3), Marker());

    // Bringing a locked card under the marker is allowed; it is the button that must refuse it.
    game.drag(CardOf(4), Marker());
    game.tap("OnSelectClicked");
    EXPECT_EQ(EnteredLevel(game), 0) << "locked";

    game.drag(CardOf(2), Marker());
    game.tap("OnSelectClicked");
    EXPECT_EQ(EnteredLevel(game), 2);
}

TEST_F(MainMenuPlay, BothEndsOfTheStripRestUnderTheMarkerWithTheLandscapeFollowing)
{
    // A team level beyond the last chapter makes the strip rest at its last card, 8.
    Driver& game = OpenMenuAtLevel(99);
    const float lastCardY = CardOf(8).y;
    const float meadowY = screen::centreOf(*screen::find("_Layer5")).y;
    EXPECT_EQ(lastCardY, Marker().y);

    // Each drag covers 560 points, and three of them run the strip against its first card. The
    // wait after them lets it come to rest.
    for (int i = 0; i < 3; ++i)
        game.drag({Marker().x, 100}, {Marker().x, 660});
    game.wait(2);
    EXPECT_NEAR(CardOf(1).y, Marker().y, 1);
    // The meadow covers a quarter of the strip's way: for 400 points of the card it must move 100.
    EXPECT_NEAR(screen::centreOf(*screen::find("_Layer5")).y - meadowY, (CardOf(8).y - lastCardY) / 4, 1);
    EXPECT_FALSE(screen::shows("Chapter 0"));
}

TEST_F(MainMenuPlay, ASnapCentresTheCardUnderTheMarkerWithTheLandscapeFollowing)
{
    Driver& game = OpenMenuAtLevel(3);
    constexpr int SLOW_FRAMES = 120;
    // Spread over many frames so that the strip stays about where the finger leaves it, and does
    // not glide on.
    game.drag(CardOf(3), CardOf(3) + Point{0, 40}, SLOW_FRAMES);
    game.wait(1);
    const float offCentre = CardOf(3).y - Marker().y;
    // The card must be clearly off the marker, or the snap would have nothing to do, yet by less
    // than half its height, so that it remains the card to snap to.
    ASSERT_GT(offCentre, 10);
    ASSERT_LT(offCentre, CardBoxOf(3).size.height / 2);
    const float meadowY = MeadowY();

    screen::find<cMainMenu>()->Snap();
    game.wait(0.5f);
    EXPECT_NEAR(CardOf(3).y, Marker().y, 1);
    // The snap moves the card back by its offset, hence the minus: a card 40 points too high sends
    // the meadow 10 points down.
    EXPECT_NEAR(MeadowY() - meadowY, -offCentre * MEADOW_PACE, 1);
}

TEST_F(MainMenuPlay, AStripPulledPastEitherEndComesBackToItsLimit)
{
    constexpr float PULL = 400;
    constexpr float TOP_SLACK_IN_CARDS = 1.5f;
    OpenMenuAtLevel(99);
    auto& menu = *screen::find<cMainMenu>();
    engine::Node& strip = *screen::find("_LevelSlotLayer");
    const Point rest = strip.position();
    // Card 8 is pulled down and card 1 up, each away from the rest of the strip's range.
    for (const auto& [endCard, pull] : {std::pair{8, -PULL}, std::pair{1, PULL}})
    {
        SCOPED_TRACE(endCard);
        // Undoes the previous round's pull, so that both ends are tried from the same place.
        strip.setPosition(rest);
        menu.MoveTo(endCard);
        menu.RefineLevelSlotLayerPosition();
        EXPECT_EQ(CardOf(endCard), Marker()) << "a strip within its ends stays";

        strip.setPosition(rest + Point{0, pull});
        const float meadowY = MeadowY();
        const float cardY = CardOf(endCard).y;
        menu.RefineLevelSlotLayerPosition();

        const engine::Rect marker = WorldBoxOf("_SelectingSlot");
        const engine::Rect card = CardBoxOf(endCard);
        // The two ends have different limits. The first card stops with its lower edge on the
        // marker's. The last may sink until its lower edge is one and a half card heights below
        // the marker's upper edge: 150 points for a card of 100.
        if (endCard == 1)
            EXPECT_NEAR(card.bottom(), marker.bottom(), 1);
        else
            EXPECT_NEAR(marker.top() - card.bottom(), TOP_SLACK_IN_CARDS * card.size.height, 1);
        // If nothing moved, the comparison below would hold with zero on both sides, so the
        // movement is checked on its own.
        EXPECT_NE(CardOf(endCard).y, cardY);
        EXPECT_NEAR(MeadowY() - meadowY, (CardOf(endCard).y - cardY) * MEADOW_PACE, 1);
    }
}

TEST_F(MainMenuPlay, NoTouchReachesTheMenuUnderAnOpenScreen)
{
    Driver& game = OpenMenuAtLevel(4);
    const std::tuple<const char*, std::string, const char*> screens[] = {
        {"OnSettingButtonClicked", "cSettingUI", "OnCloseButtonClicked"},
        {"OnCreditButtonClicked", "cCreditUI", "OnCloseButtonClicked"},
        {"_ReferralButton > OnClicked", "cCheckInviteCodeUI", "OnCloseButtonClicked"},
        {"OnIAPButtonClicked", "cIAPUI", "OnCloseButtonClicked"},
        {"OnBarrackCharacterListButtonClicked", "cBarrackCharacterListUI", "#60005"},
        {"OnTavernButtonClicked", "cTavernUI", "OnCloseButtonClicked"},
        {"OnMysteryButtonClicked", "cMysteryUI", "OnCloseButtonClicked"},
        {GIFT_BUTTON, "cLoginRewardUI", "OnCloseClicked"},
    };
    // In line with the cards and near the edge of the display; the end of the test shows that a
    // tap here enters a level when no screen is open.
    const Point bareSpot{Marker().x, 20};
    for (const auto& [button, name, closeButton] : screens)
    {
        game.tap(button);
        game.waitFor(name);
        game.tapAt(bareSpot);
        game.drag(bareSpot, bareSpot + Point{0, 200});
        ASSERT_EQ(EnteredLevel(game), 0) << name;
        // Chapter 4 still under the marker means that the drag did not scroll the strip behind the
        // screen.
        EXPECT_EQ(CardOf(4), Marker()) << name;
        game.wait(1.5f);
        // Opening the gift screen may bring up an announcement, which has to be closed before the
        // screen's own button is tapped.
        if (screen::shows(DIALOG_OK))
            game.tap(DIALOG_OK);
        game.tap(name + " > " + closeButton);
        game.waitUntilGone(name);
    }

    game.tap("OnSettingButtonClicked");
    EXPECT_FALSE(game.tryTap("OnSelectClicked"));
    game.tap("cSettingUI > OnCloseButtonClicked");
    // The counterpart to the loop: the same spot on the uncovered menu does enter a level, so the
    // zeros above came from the open screens.
    game.tapAt(bareSpot);
    EXPECT_EQ(EnteredLevel(game), 2);
}

TEST_F(MainMenuPlay, VolumesStopAtTheirEndsAndSurviveACrash)
{
    RunGameAndKill([](Driver& game) {
        OpenMenu(game);
        game.tap("OnSettingButtonClicked");
        // One tap more than the ten steps between 0% and 100%, so the volume is pushed against its
        // end.
        TapTimes(game, "OnDownBGM", 11);
        TapTimes(game, "OnUpSFX", 11);
        EXPECT_TRUE(screen::shows("0%"));
        EXPECT_TRUE(screen::shows("100%"));
        // From 0% two steps up give 20%, and from 100% three steps down give 70%. Steps stored up
        // beyond the ends would give other values.
        TapTimes(game, "OnUpBGM", 2);
        TapTimes(game, "OnDownSFX", 3);
    });
    RunGame([](Driver& game) {
        // Read before the menu opens, so the saved volumes must already be in force by then.
        EXPECT_NEAR(engine::Audio::instance().musicVolume(), 0.2, 0.001);
        EXPECT_NEAR(engine::Audio::instance().effectsVolume(), 0.7, 0.001);
        OpenMenu(game);
        game.tap("OnSettingButtonClicked");
        EXPECT_EQ(screen::captionOf(game.waitFor("_BGMVolumeLabel")), "20%");
        EXPECT_EQ(screen::captionOf(game.waitFor("_SFXVolumeLabel")), "70%");
    });
}

TEST_F(MainMenuPlay, FinishesTheEarlierPurchasesAndThenPaysEachGiftOnce)
{
    RunGame([](Driver& game) {
        // Logged but not finished, as purchases are when a run ends too soon; the menu has to
        // complete them.
        for (const char* transaction : {"first", "second", "third"})
            QVLib::cSingleton<cPurchaseLogManager>::Instance()->LogTransaction(transaction, IAP_PACK_1_ID);
        OpenMenu(game);
        for (int purchase = 0; purchase < 3; ++purchase)
        {
            // The dialogs come one after another, each only after the one before is closed.
            game.waitForText("Your earlier purchase is complete.\nYou received 30 gems.");
            game.tap(DIALOG_OK);
        }
        game.wait(0.5f);
        EXPECT_FALSE(IsBlocked());
        EXPECT_TRUE(QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindRetryPurchaseLog().empty());
    });

    _Options.serverPages["checkInfo.php"] = shell::granting(50, 20);
    RunGameAndKill([](Driver& game) {
        OpenMenu(game);
        EXPECT_TRUE(screen::showsText("A gift has arrived: 50 gems"));
        EXPECT_TRUE(screen::showsText("You received 20 gems"));
        TapTimes(game, DIALOG_OK, 2);
        EXPECT_FALSE(IsBlocked());
    });

    // The server grants nothing new in the last run, so a gift paid again would have to come from
    // the saved data.
    _Options.serverPages.clear();
    RunGame([](Driver& game) {
        OpenMenu(game);
        EXPECT_FALSE(IsBlocked());
        // Three packs of 30 gems and one payment of 50 + 20 make 160.
        EXPECT_EQ(GameInfo().GetMoney(), 3 * 30 + 70);
    });
}

TEST_F(MainMenuPlay, TheInviteScreenShowsTheCodeInTwoGroupsAndLeadsToTheStore)
{
    Driver& game = OpenMenuAtLevel(1);
    game.tap("_ReferralButton > OnClicked");
    const std::string code = GameInfo().GetInviteCode();
    // Cutting after four bytes is right here only for a code of single-byte characters; the next
    // test covers the others.
    EXPECT_EQ(screen::captionOf(game.waitFor("_CodeLabel")), code.substr(0, 4) + " " + code.substr(4));

    game.tap("OnIAPClicked");
    game.waitFor("cIAPUI");
    EXPECT_FALSE(screen::shows("cCheckInviteCodeUI"));
}

TEST_F(MainMenuPlay, TheInviteScreenSplitsACodeBetweenWholeCharacters)
{
    // The groups are counted in characters, not bytes. In the first code the fourth byte lies
    // inside the third character, so a cut by bytes would break it. Four characters keep the space
    // after the first group, while shorter codes get none.
    const std::pair<std::string, std::string> shown[] = {
        {"AB漢C", "AB漢C "}, {"AB漢CD", "AB漢C D"}, {"éèAB12", "éèAB 12"}, {"漢字", "漢字"}, {"ABC", "ABC"}};
    for (const auto& [code, caption] : shown)
    {
        // Without its saved data the game has to fetch the invite code anew, so each round shows
        // its own.
        std::filesystem::remove(_DataFolder.PathOf("Data/data.dat"));
        _Options.serverPages["inviteCode.php"] = shell::always({R"({"error":0,"code":")" + code + "\"}"});
        RunGame([&](Driver& game) {
            OpenMenu(game);
            ASSERT_EQ(GameInfo().GetInviteCode(), code);
            game.tap("_ReferralButton > OnClicked");
            EXPECT_EQ(screen::captionOf(game.waitFor("_CodeLabel")), caption);
        });
    }
}

TEST_F(MainMenuPlay, TheContactButtonAnswersWhereItsFaceIsDrawnOnAWideDisplay)
{
    // The display's size has to be chosen before the game starts.
    _Options.size = {1280, 720};
    Driver& game = OpenMenuAtLevel(1);
    game.tap("OnCreditButtonClicked");
    // Taps 46 points off the centre of the caption, so the button must answer over its drawn face
    // and not just at its middle.
    game.tapAt(screen::centreOf(game.waitFor("Contact us")) + Point{0, 46});
    game.waitForText("help desk");
    game.takeProblems();
}
