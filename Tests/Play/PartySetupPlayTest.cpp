/*
 * Drives the party setup before a battle by real drags and taps, and checks the order in which
 * companions are picked for it. The fixture recruits a small company, opens the setup under tight
 * class limits and reads the result back from two sides: the battle's units for the map's places,
 * and the boxes on screen for the reserve. Points for drags are computed from the live map and
 * nodes at the time of the call, so the setup has to be open first. The sorting tests need no
 * battle and call the sort directly, and the last test examines the minimap pixel by pixel.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/Data/Character.h"
#include "Engine/Core/Files.h"
#include "Engine/TileMap/TileMap.h"
#include "Tests/Support/BattleTest.h"
#include "Tests/Support/GameDataTest.h"
#include "Tools/Playtest/Driver/Company.h"

#include <gmock/gmock.h>

#include <climits>

namespace
{

using playtest::company::recruit;
using testing::ElementsAre;

constexpr unsigned SWORDSMAN = 21;
constexpr unsigned PRIEST = 31;
constexpr unsigned KNIGHT = 51;
constexpr unsigned ARCHER = 71;

// Knights are not listed and so get no place at all, and the single swordsman's place makes the
// two swordsmen of the company compete. The one bandit, which stays put, keeps the count of units
// predictable.
constexpr char NARROW_LIMITS[] = R"(
    level:OnSetup(function()
        level:Allow { swordsman = 1, priest = 1, archer = 2 }
        level:Enemy { class = Class.Bandit, slot = 8, moves = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
)";

class PartySetup : public cBattleTest
{
protected:
    void SetUp() override
    {
        // The overlay has to be named before the start, but a test may still write a map into it
        // until OpenSetup enters the battle.
        _Options.overlayFolder = _Overlay.GetPath();
        StartGame();
        _Novice = recruit(SWORDSMAN, eRank::C)->GetCharacterID();
        _Veteran = recruit(SWORDSMAN, eRank::SR)->GetCharacterID();
        _Priest = recruit(PRIEST, eRank::B)->GetCharacterID();
        _Knight = recruit(KNIGHT, eRank::SSR)->GetCharacterID();
        _Archer = recruit(ARCHER, eRank::B)->GetCharacterID();
        // This archer outranks the living one, so it would show up in the party or the reserve if
        // the fallen were not left out.
        recruit(ARCHER, eRank::SSR)->SetIsDead(true);
    }

    /// The priest, the archer and the better swordsman stand on the first three places.
    playtest::Driver& OpenSetup()
    {
        EnterBattle(NARROW_LIMITS, /*skipInfo=*/false);
        Game().tap("_SetupButton");
        return Game();
    }

    static cBattleSetupManager& Manager() { return *Battle().GetBattleSetupManager(); }

    // Uses the same cell arithmetic as the map, then takes the map's own transform, so that the
    // point is where the cell appears on screen.
    static engine::Point PointOf(const sCell& cell)
    {
        const auto& map = *Battle().GetBattleMapManager()->GetBattleMap();
        const auto& tiles = *screen::find<engine::TileMap>();
        return map.toWorld(ComputePosition(cell, tiles.tileSize(), CountCells(tiles)));
    }

    // Takes the number the map gives a place, not an index: places 1 to 6 are entries 0 to 5 of
    // Party(). An unknown number throws.
    static engine::Point Place(int slot) { return PointOf(Manager().GetSlotMap().at(slot)); }
    static engine::Point Reserve() { return screen::centreOf(*screen::find("_CharacterScrollView")); }
    static engine::Point InReserve(unsigned id)
    {
        return screen::centreOf(*screen::find("_CharacterScrollView > #" + std::to_string(id)));
    }

    /// Who stands on each of the map's places, read from the battle's units; 0 for nobody.
    static std::vector<unsigned> Party()
    {
        std::vector<unsigned> party;
        for (const auto& [slot, cell] : Manager().GetSlotMap())
        {
            // Entered as empty first and overwritten if a unit is found, so the list has an entry
            // for each place in the order of their numbers. The hero stands on none of them and
            // does not appear.
            party.push_back(0);
            for (const auto& unit : BattleCharacters().FindBattleCharacter(ePartyType::Player))
            {
                if (unit->GetPosition() == cell)
                    party.back() = unit->GetStorageObject()->GetCharacterID();
            }
        }
        return party;
    }

    static std::vector<unsigned> Waiting()
    {
        auto boxes = screen::findAll("cBattleSetupCharacterBox");
        // Heights grow upwards, so sorting by the negated height lists the boxes from top to
        // bottom, as the player reads them.
        std::ranges::sort(boxes, {}, [](const engine::Node* box) { return -box->position().y; });
        std::vector<unsigned> ids;
        for (const engine::Node* box : boxes)
            ids.push_back(box->tag());
        return ids;
    }

    std::string SwordsmanPlacesLeft() { return Text("_ClassRemainLabel1"); }
    // Counts the icons against the reserve's boxes; a surplus is the icon carried by a drag that
    // is still going on.
    static bool IsDragging() { return screen::findAll("cCharacterIcon").size() > Waiting().size(); }

    cTemporaryFolder _Overlay;
    unsigned _Novice = 0;
    unsigned _Veteran = 0;
    unsigned _Priest = 0;
    unsigned _Knight = 0;
    unsigned _Archer = 0;
};

}

TEST_F(PartySetup, DragsExchangeMoveAndWithdrawCompanionsAndThatPartyFights)
{
    auto& game = OpenSetup();
    EXPECT_THAT(Party(), ElementsAre(_Priest, _Archer, _Veteran, 0, 0, 0));
    EXPECT_THAT(Waiting(), ElementsAre(_Novice, _Knight));
    EXPECT_EQ(SwordsmanPlacesLeft(), "0");

    // Withdrawing the better swordsman gives the class its one place back, which the next drag
    // needs.
    game.drag(Place(3), Reserve());
    EXPECT_THAT(Waiting(), ElementsAre(_Veteran, _Novice, _Knight));
    EXPECT_EQ(SwordsmanPlacesLeft(), "1");

    // Dropping onto an occupied place exchanges the two: the novice takes place 1 and the priest
    // goes to the reserve.
    game.drag(InReserve(_Novice), Place(1));
    EXPECT_THAT(Party(), ElementsAre(_Novice, _Archer, 0, 0, 0, 0));
    EXPECT_THAT(Waiting(), ElementsAre(_Veteran, _Priest, _Knight));
    EXPECT_EQ(SwordsmanPlacesLeft(), "0");

    game.drag(InReserve(_Priest), Place(4));
    game.drag(Place(2), Place(6));
    // The archer has just moved to place 6. A drop from place 4 does not swap the two on the map:
    // the archer goes to the reserve and place 4 stays empty.
    game.drag(Place(4), Place(6));
    EXPECT_THAT(Party(), ElementsAre(_Novice, 0, 0, 0, 0, _Priest));

    game.tap("cBattleSetupUI > _CloseButton");
    EXPECT_TRUE(screen::shows("cBattleInfoMapUI > cBattleMiniMap"));
    // Opening the setup again shows that closing it kept the party and the reserve.
    game.tap("_SetupButton");
    EXPECT_THAT(Waiting(), ElementsAre(_Veteran, _Knight, _Archer));

    game.tap("cBattleSetupUI > _StartButton");
    PlayUntilPlayerTurn();
    EXPECT_THAT(Party(), ElementsAre(_Novice, 0, 0, 0, 0, _Priest));
    // The hero, the novice and the priest; the bandit makes the fourth animator on the map.
    EXPECT_EQ(BattleCharacters().GetPartySize(ePartyType::Player), 3);
    EXPECT_EQ(screen::findAll("cBattleMap > cAnimator").size(), 4u);
}

TEST_F(PartySetup, DragsBeyondTheLimitsOrThePlacesChangeNothing)
{
    OpenSetup();
    const auto party = Party();
    const auto waiting = Waiting();
    // Compares with the state before the first drag, so a drag that wrongly succeeds also fails
    // the cases after it.
    const auto expectRefused = [&](const char* what, engine::Point from, engine::Point to) {
        SCOPED_TRACE(what);
        Game().drag(from, to);
        // An icon still on screen after this second means that the refused drag never ended.
        Game().wait(1);
        EXPECT_EQ(Party(), party);
        EXPECT_EQ(Waiting(), waiting);
        EXPECT_FALSE(IsDragging());
    };

    expectRefused("a class that has used its places", InReserve(_Novice), Place(5));
    // Exchanging the two swordsmen would keep the count at one, yet it is refused as well.
    expectRefused("the same, onto one of its own", InReserve(_Novice), Place(3));
    expectRefused("a class without places", InReserve(_Knight), Place(5));
    expectRefused("onto the hero", Place(1), PointOf(Hero()->GetPosition()));
    // This cell is none of the map's places.
    expectRefused("onto plain ground", Place(1), PointOf({9, 5}));
    expectRefused("out of both views", Place(1), screen::centreOf(*screen::find("_ClassRemainLabel1")));
    expectRefused("an empty place", Place(5), Reserve());
    expectRefused("the hero", PointOf(Hero()->GetPosition()), Reserve());
}

TEST_F(PartySetup, APlaceNumberedZeroIsLikeAnyOther)
{
    // Only the number of the first place changes. If the text is not in the map, the search finds
    // nothing and the replacement throws, so the test cannot pass on an unedited map.
    std::string map = engine::files::read("Map/level_01.tmx").value();
    const std::string firstPlace = R"("CompainionSlot" value="1")";
    _Overlay.Write("Map/level_01.tmx",
                   map.replace(map.find(firstPlace), firstPlace.size(), R"("CompainionSlot" value="0")"));

    auto& game = OpenSetup();
    // The places are now numbered 0, 2, 3, 4, 5 and 6, so the priest's new place 5 is the fifth
    // entry.
    game.drag(Place(0), Place(5));
    EXPECT_THAT(Party(), ElementsAre(0, _Archer, _Veteran, 0, _Priest, 0));
}

TEST_F(PartySetup, TheRailBringsTheEndOfALongReserveIntoReach)
{
    unsigned last = 0;
    for (int count = 0; count < 8; ++count)
        last = recruit(ARCHER, eRank::C)->GetCharacterID();
    auto& game = OpenSetup();
    // Empties the place for the last drop and keeps the archers below their limit of two.
    game.drag(Place(2), Reserve());

    // The rail lies 56 points to the right of the middle of the list. Each drag runs 400 points up
    // along it.
    const engine::Point rail = Reserve() + engine::Point{56, 0};
    for (int drags = 0; drags < 2; ++drags)
        game.drag(rail - engine::Point{0, 200}, rail + engine::Point{0, 200});
    // The entry's position is read when the drag begins, so the list must have come to rest by
    // then.
    game.wait(1);
    game.drag(InReserve(last), Place(2));
    EXPECT_EQ(Party()[1], last);
}

TEST_F(PartySetup, TheProfileAndTheHelpKeepDragsFromTheMap)
{
    auto& game = OpenSetup();
    const auto party = Party();
    // The script allows no knights, which is why this entry is dimmed.
    game.tapAt(InReserve(_Knight));
    EXPECT_FALSE(screen::shows("cCharacterProfileBox")) << "a dimmed entry takes no tap";

    game.tapAt(Place(1));
    game.waitFor("cCharacterProfileBox > Priest");
    // The archer would move to place 6 if the profile let the drag through; the comparison at the
    // end would show it.
    game.drag(Place(2), Place(6));
    game.tap("cCharacterProfileBox > OnCloseButtonClicked");
    EXPECT_FALSE(screen::shows("cCharacterProfileBox"));

    int closings = 0;
    Manager().ShowBattleSetupHelp([&] { ++closings; });
    // The same drag now closes the help, once, and again must not move the archer.
    game.drag(Place(2), Place(6));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(screen::shows("_HelpScreen"));
    EXPECT_EQ(Party(), party);
}

using PartyOrder = cGameTest;

TEST_F(PartyOrder, FavouritesComeFirstAndThenOneOfEachClassInTurn)
{
    StartGame();
    const auto best = recruit(SWORDSMAN, eRank::SSR);
    const auto second = recruit(SWORDSMAN, eRank::R);
    const auto priest = recruit(PRIEST, eRank::B);
    const auto secondPriest = recruit(PRIEST, eRank::C);
    const auto favourite = recruit(SWORDSMAN, eRank::C);
    favourite->SetIsFavorite(true);

    // Shuffled on purpose. Each round takes the best one left of each class, priests before
    // swordsmen, so the second priest of rank C still precedes the second swordsman of rank R.
    cBattleSetupManager::CharacterList characters{secondPriest, second, best, priest, favourite};
    cBattleSetupManager::SortCharacter(characters);
    EXPECT_THAT(characters, ElementsAre(favourite, priest, best, secondPriest, second));
}

using PartyOrderOfRecords = cGameDataTest;

TEST_F(PartyOrderOfRecords, ClassesOutsideThePickingOrderComeLastInTheirOwnOrder)
{
    // Knights become wingmen, whom the order leaves out, and archers a class that does not exist.
    EditGameData(
        "UPDATE class SET ClassType = 8 WHERE ClassID = 51; UPDATE class SET ClassType = 256 WHERE ClassID = 71");
    const auto wingman = AddRecruit(KNIGHT, eRank::SSR);
    const auto stranger = AddRecruit(ARCHER, eRank::SR);
    const auto priest = AddRecruit(PRIEST, eRank::C);
    const auto favourite = AddRecruit(KNIGHT, eRank::C);
    favourite->SetIsFavorite(true);

    // The favourite is a wingman too, so its mark has to outweigh its class. The priest's low rank
    // must not put it behind the others, and the stranger is listed before the wingman to show
    // that the input order is not simply kept.
    cBattleSetupManager::CharacterList characters{stranger, priest, favourite, wingman};
    cBattleSetupManager::SortCharacter(characters);
    EXPECT_THAT(characters, ElementsAre(favourite, priest, wingman, stranger));
}

TEST_F(PartySetup, TheMinimapShowsEachSideWhereItStandsAndOutlinesTheViewWithinItsBox)
{
    auto& game = OpenSetup();
    const cBattleMiniMap& miniMap = *Battle().GetBattleMapManager()->GetMiniMap();
    // A bounding box is given in the parent's coordinates, hence the parent's transform.
    const engine::Rect box = miniMap.parent()->transformToWorld().apply(miniMap.boundingBox());
    const playtest::Picture picture = game.takePicture();
    // The picture's rows count from the top and world heights from the bottom: in a picture 640
    // high, height 0 is row 639.
    const auto isWhite = [&](int x, int y) { return picture.at(x, picture.size().height - 1 - y) == engine::White; };

    const auto& tiles = *screen::find<engine::TileMap>();
    for (const auto& [party, color] : {std::pair{ePartyType::Player, engine::Color{0x3f, 0x8f, 0xd9}},
                                       std::pair{ePartyType::Enemy, engine::Color{0xd1, 0x49, 0x3f}}})
    {
        const auto units = BattleCharacters().FindBattleCharacter(party);
        // Without units the loop below would check nothing and pass.
        ASSERT_FALSE(units.empty());
        for (const auto& unit : units)
        {
            const engine::Point dot =
                miniMap.toWorld(ComputePosition(unit->GetPosition(), tiles.tileSize(), CountCells(tiles)));
            EXPECT_TRUE(box.contains(dot));
            EXPECT_EQ(picture.at(static_cast<int>(dot.x), picture.size().height - 1 - static_cast<int>(dot.y)), color)
                << unit->GetPosition().x << ", " << unit->GetPosition().y;
        }
    }

    // The white outline of the view, found anywhere in the frame around the minimap.
    const engine::Node& frame = *screen::find("cBattleSetupMiniMap");
    const engine::Rect around = frame.transformToWorld().apply(engine::Rect{{}, frame.contentSize()});
    // Starting from the opposite extremes, the bounds stay crossed if no white pixel is found, and
    // the assertions after the search fail.
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
    for (int y = static_cast<int>(around.bottom()); y < around.top(); ++y)
    {
        for (int x = static_cast<int>(around.left()); x < around.right(); ++x)
        {
            if (isWhite(x, y))
                left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x),
                top = std::max(top, y);
        }
    }
    ASSERT_LT(left, right);
    ASSERT_LT(bottom, top);
    // The line is centred on the box's edges, so half of its width of one point may lie outside.
    EXPECT_GE(left + 1, box.left());
    EXPECT_GE(bottom + 1, box.bottom());
    // Pixel n covers n to n + 1, so the left and bottom sides are tested by their far edge and
    // this one by its near edge. A pixel that straddles the box's edge passes on either side.
    EXPECT_LE(right, box.right());
    // The view reaches above the map's top, where the outline is cut by the box.
    EXPECT_NEAR(top + 0.5f, box.top(), 1);
    // The bounds alone could come from scattered white pixels; all four sides must be unbroken,
    // and the middle must not be white, or it would be a filled box.
    for (int x = left; x <= right; ++x)
        EXPECT_TRUE(isWhite(x, bottom) && isWhite(x, top)) << x;
    for (int y = bottom; y <= top; ++y)
        EXPECT_TRUE(isWhite(left, y) && isWhite(right, y)) << y;
    EXPECT_FALSE(isWhite((left + right) / 2, (bottom + top) / 2));
}
