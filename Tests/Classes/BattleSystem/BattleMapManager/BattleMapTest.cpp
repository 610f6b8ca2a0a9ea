/*
 * Checks what a battle map makes of a small map sketched in letters: which cells are blocked or
 * walled, where slots and areas lie, and what the ground does to a unit. Each test opens a sketch
 * first, since there is no map before that, then adds units, calls the map and compares the grid
 * with the units and their figures. One test goes on to load the map files that ship with the
 * game, in both sizes.
 */
#include "Tests/Classes/BattleSystem/BattleMapManager/BattlefieldTest.h"

#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Core/Files.h"

#include <gmock/gmock.h>

using playtest::MapSketch;
using BattleMap = cBattlefieldTest;

namespace
{
constexpr unsigned FLOOR_LAYER = 0;
constexpr auto UPRIGHT = eMapRotationType::None;
}

TEST_F(BattleMap, FlagsAddUpOverTheLayersWhileTheTopmostTileGivesTheNumbers)
{
    // Letters at the same index share a cell. Cell 0 is blocked by its floor and still gets 0.2
    // from the f above it; in cell 1 the + hides the f below, so the dodge rate is 0. A dot leaves
    // the f under it in force, and a # among the decoration blocks nothing.
    Open({.floor = {"#ff."}, .stuff = {"f+. "}, .decoration = {"   #"}});

    EXPECT_TRUE(Map().GetBattleGrid({0, 0})->IsBlocked());
    EXPECT_FLOAT_EQ(Map().GetBattleGrid({0, 0})->GetDodgeRate(), 0.2f);
    EXPECT_FLOAT_EQ(Map().GetBattleGrid({1, 0})->GetDodgeRate(), 0.0f);
    EXPECT_FLOAT_EQ(Map().GetBattleGridFeature({1, 0}).HPModifier, 0.1f);
    EXPECT_FLOAT_EQ(Map().GetBattleGrid({2, 0})->GetDodgeRate(), 0.2f);
    EXPECT_FALSE(Map().GetBattleGrid({3, 0})->IsBlocked());
    EXPECT_EQ(Map().GetBattleGrid({4, 0}), nullptr);
}

TEST_F(BattleMap, AWallStandsForBothOfItsCellsUntilItsTileIsReplaced)
{
    Open({{"_.", "|."}});
    // The attribute is a sum of bits: 1 for a wall to the south, 2 west, 4 east, 8 north. Cell (0,
    // 1) has its own | to the east and the _ of the cell above to the north, hence 4 + 8 = 12.
    const auto wallsOf = [&](int x, int y) { return Map().GetNode({x, y})->GetNodeAttribute(); };
    EXPECT_THAT((std::array{wallsOf(0, 0), wallsOf(1, 0), wallsOf(0, 1), wallsOf(1, 1)}),
                testing::ElementsAre(1, 0, 12, 2));

    EXPECT_TRUE(Map().SetTile(FLOOR_LAYER, {0, 0}, MapSketch::tileOf('.'), false, UPRIGHT));
    EXPECT_EQ(wallsOf(0, 0), 0);
    EXPECT_EQ(wallsOf(0, 1), 4);

    // x = 2 is past the two columns, and a map sketched with a floor alone takes no tile on layer
    // 1 or 5.
    EXPECT_FALSE(Map().SetTile(FLOOR_LAYER, {2, 0}, 1, false, UPRIGHT));
    EXPECT_FALSE(Map().SetTile(1, {0, 0}, 1, false, UPRIGHT));
    EXPECT_FALSE(Map().SetTile(5, {0, 0}, 1, false, UPRIGHT));
}

TEST_F(BattleMap, ObjectsBecomeSlotsAndAreas)
{
    // Two slots share the number 2, and the one listed first is kept. Both corners belong to an
    // area, so Yard has four cells, and area 7 may reach past the 4 by 3 map. (2, 2) lies in both
    // areas.
    Open({{"....", "....", "...."},
          {{"CompainionSlot", "2", {3, 0}},
           {"CompainionSlot", "2", {0, 0}},
           {"EnemySlot", "1", {0, 2}},
           {"AreaName", "Yard", {1, 1}, {2, 2}},
           {"AreaCode", "7", {2, 2}, {5, 5}}}});
    const Unit ally = AddAlly({2, 2});
    AddEnemy({1, 1});
    AddEnemy({0, 1});
    AddEnemy({3, 2});

    EXPECT_EQ(Map().GetCompainionSlotMap(), (cBattleMapManager::SlotMap{{2, {3, 0}}}));
    EXPECT_EQ(Map().GetEnemySLotMap(), (cBattleMapManager::SlotMap{{1, {0, 2}}}));
    std::vector<sCell> yard;
    for (const auto& grid : Map().GetGridByAreaName("Yard"))
        yard.push_back(grid->GetPosition());
    EXPECT_EQ(yard, (std::vector<sCell>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Map().GetStandingName(IDOf(ally)), "Yard");
    EXPECT_EQ(Map().GetStandingCode(IDOf(ally)), 7u);
    EXPECT_EQ(Map().GetSameGridNameBattleCharaterCount("Yard", ePartyType::Enemy), 1);
    EXPECT_EQ(Map().GetSameGridCodeBattleCharaterCount(7, ePartyType::Player), 1);
    EXPECT_EQ(Map().GetSameGridCodeBattleCharaterCount(7, ePartyType::Enemy), 1);
    EXPECT_EQ(Map().GetSameGridCodeBattleCharaterCount(8, ePartyType::Enemy), 0);
}

TEST_F(BattleMap, AMissingMapIsNamed)
{
    Open({{"."}});
    try
    {
        cBattleMapManager(&*_Field, "Map/nowhere.tmx");
        ADD_FAILURE() << "a missing map was taken";
    }
    catch (const cUnreadableFile& error)
    {
        EXPECT_EQ(error.GetFile(), "Map/nowhere.tmx");
    }
    // Taking the problems also empties the list, which TearDown expects to find empty.
    EXPECT_THAT(_Game.takeProblems(), testing::Contains(testing::HasSubstr("Map/nowhere.tmx")));
}

TEST_F(BattleMap, EveryShippedMapFillsTheWindowAndHasItsSlotsOnSeparateOpenCellsInBothSizes)
{
    Open({{"."}});
    const std::filesystem::path root = engine::files::resourceRoot();
    for (const auto& file : std::filesystem::directory_iterator(root / "HD/Map"))
    {
        if (file.path().extension() != ".tmx")
            continue;
        const std::string name = file.path().filename();
        SCOPED_TRACE(name);
        const cBattleMapManager map(&*_Field, "HD/Map/" + name);
        const cBattleMapManager smallMap(&*_Field, "SD/Map/" + name);
        EXPECT_GE(map.GetGraphSize().width, 16);
        EXPECT_GE(map.GetGraphSize().height, 11);
        EXPECT_EQ(smallMap.GetBattleMap()->contentSize() * 2, map.GetBattleMap()->contentSize());
        EXPECT_EQ(smallMap.GetEnemySLotMap(), map.GetEnemySLotMap());

        // Shared by the four parses below, so that slots of different kinds on one cell fail too.
        // The count of 1 has to be checked before the other kinds add their cells.
        std::unordered_set<sCell> taken;
        const auto checkSlot = [&](const sCell& cell, int) {
            const auto grid = map.GetBattleGrid(cell);
            EXPECT_TRUE(grid && !grid->IsBlocked() && taken.insert(cell).second) << cell.x << ", " << cell.y;
        };
        map.GetBattleMap()->ParseMainSlot(checkSlot);
        EXPECT_EQ(taken.size(), 1u);
        map.GetBattleMap()->ParseCompainionSlot(checkSlot);
        map.GetBattleMap()->ParseEnemySlot(checkSlot);
        map.GetBattleMap()->ParseNPCSlot(checkSlot);
    }
}

TEST_F(BattleMap, ANewUnitReachesItsSlotEvenWhenItsDefaultCellIsTaken)
{
    Open({{"....."}, {{"EnemySlot", "1", {4, 0}}, {"NPCSlot", "1", {2, 0}}}});
    const Unit squatter = AddAlly({0, 0});
    const Unit first = AddEnemy({0, 0});
    const Unit second = AddEnemy({0, 0});

    // Slot 1 of the enemies is (4, 0). The first enemy takes it, and the second ends on (3, 0),
    // the nearest free cell.
    EXPECT_TRUE(Map().SetBattleCharacterPosition(IDOf(first), 1));
    EXPECT_TRUE(Map().SetBattleCharacterPosition(IDOf(second), 1));
    EXPECT_EQ(OccupantOf({4, 0}), IDOf(first));
    EXPECT_EQ(OccupantOf({3, 0}), IDOf(second));
    EXPECT_EQ(Map().GetBattleMap()->GetCharacterCoordinate(IDOf(second)), sCell(3, 0));

    // With no main slot in the sketch the call fails. The unit was added on a cell that the
    // squatter holds, so removing it must not clear that cell.
    const Unit unplaced = AddAlly({0, 0});
    EXPECT_FALSE(Map().AddMainCharacter(IDOf(unplaced)));
    Map().RemoveCharacter(IDOf(unplaced));
    EXPECT_EQ(OccupantOf({0, 0}), IDOf(squatter));

    EXPECT_TRUE(Map().SetBattleCharacterPosition(IDOf(squatter), 1));
    EXPECT_EQ(squatter->GetPosition(), sCell(2, 0));
    EXPECT_EQ(OccupantOf({0, 0}), 0u);
}

TEST_F(BattleMap, APlacementThatFindsNoRoomChangesNothing)
{
    Open({{".#."}});
    const Unit unit = AddAlly({0, 0});
    AddEnemy({2, 0});

    // The cell is taken and the # cuts off any other, x = 3 is off the map, and the sketch has no
    // slot 1.
    EXPECT_FALSE(Map().SetBattleCharacterPosition(IDOf(unit), sCell{2, 0}));
    EXPECT_FALSE(Map().SetBattleCharacterPosition(IDOf(unit), sCell{3, 0}));
    EXPECT_FALSE(Map().SetBattleCharacterPosition(IDOf(unit), 1));
    EXPECT_EQ(OccupantOf({0, 0}), IDOf(unit));
    EXPECT_EQ(Map().GetNode({0, 0})->GetParty(), ePathParty::Player);
}

TEST_F(BattleMap, AUnitHasTheModifiersOfTheGroundThatItStandsOnEvenWhenThatChanges)
{
    Open({{"f."}});
    const Unit unit = AddAlly({0, 0});
    EXPECT_FLOAT_EQ(unit->GetEvadeRate(), 0.8f);

    Map().SetBattleCharacterPosition(IDOf(unit), sCell{1, 0});
    EXPECT_FLOAT_EQ(unit->GetEvadeRate(), 1.0f);

    // A new tile under a standing unit must reach its modifiers at once, without a move.
    Map().SetTile(FLOOR_LAYER, {1, 0}, MapSketch::tileOf('f'), false, UPRIGHT);
    EXPECT_FLOAT_EQ(unit->GetEvadeRate(), 0.8f);

    Map().SetTile(FLOOR_LAYER, {0, 0}, 0, false, UPRIGHT);
    Map().SetBattleCharacterPosition(IDOf(unit), sCell{0, 0});
    EXPECT_FLOAT_EQ(unit->GetEvadeRate(), 1.0f);
}

TEST_F(BattleMap, AnAreaSkillRecordsTheOpponentsAroundItsCentreAndNoFriends)
{
    constexpr unsigned WIZARD = 61;
    Open({{std::string(12, '.'), std::string(12, '.')}});
    const Unit wizard = _Field->addUnit({.ClassID = WIZARD, .Party = ePartyType::Player, .UltimateSkill = 1}, {0, 0});
    const auto spell = wizard->GetActiveSkill(eActiveSkillType::Ultimate);
    const int radius = spell->GetActiveSkillData()->GetAOERange();
    ASSERT_GT(radius, 0);
    const Unit centre = AddEnemy({3, 0});
    // The rim is radius steps from the centre at (3, 0), and the enemy one row below it radius +
    // 1, just outside. The rows have 12 cells, so a radius above 8 would leave the map.
    const Unit onRim = AddEnemy({3 + radius, 0});
    AddEnemy({3 + radius, 1});
    AddAlly({3, 1});
    auto& units = The<cBattleCharacterManager>();

    Map().GoBattleMapSkillState(spell->GetActiveSkillID(), centre->GetPosition());
    EXPECT_EQ(units.GetCachedMainTarget(), IDOf(centre));
    EXPECT_THAT(units.GetSkillTargetingBattleCharacter(spell->GetActiveSkillID()),
                testing::ElementsAre(IDOf(centre), IDOf(onRim)));

    // The wizard is no opponent, so naming him as the target leaves none, not the earlier one.
    Map().SetSkillCache(IDOf(wizard), spell->GetActiveSkillID());
    EXPECT_EQ(units.GetCachedMainTarget(), 0u);
}

TEST_F(BattleMap, TheSpotlightLiftsTheTargetsUntilItGoesOff)
{
    Open({{".", ".", "."}});
    const unsigned strike = AddAlly({0, 0})->GetActiveSkill(eActiveSkillType::Normal)->GetActiveSkillID();
    const Unit target = AddEnemy({0, 1});
    const auto targetFigure = Map().GetBattleMap()->GetCharacter(IDOf(target));
    const auto bystanderFigure = Map().GetBattleMap()->GetCharacter(IDOf(AddEnemy({0, 2})));
    // The spotlight finds the units to lift in this cache, so it is filled first. The bystander,
    // one row further down, is otherwise drawn in front of the target.
    Map().SetSkillCache(IDOf(target), strike);

    Map().SetSpotlight(true, strike);
    EXPECT_GT(targetFigure->zOrder(), bystanderFigure->zOrder());
    Map().SetSpotlight(false, 0);
    EXPECT_LT(targetFigure->zOrder(), bystanderFigure->zOrder());
}
