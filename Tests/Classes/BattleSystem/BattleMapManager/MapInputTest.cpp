/*
 * Drives the map as a player does, with taps and drags on a shown battlefield, and checks the
 * units, the map's position and the events that come back. SetUp places two units, shows the field
 * and counts finished walks; a test can then put the map into a state for moving, targeting or
 * terrain, which decides what a tap means. Walks, focusing and shaking take time, so tests wait
 * before they look at the result.
 */
#include "Tests/Classes/BattleSystem/BattleMapManager/BattlefieldTest.h"

#include "Classes/Data/ActiveSkill.h"
#include "Engine/Scene/Label.h"

namespace
{

/// A map larger than the window, on screen, with an ally at its top left and an enemy beside it.
class MapInput : public cBattlefieldTest
{
protected:
    void SetUp() override
    {
        cBattlefieldTest::SetUp();
        std::vector rows(20, std::string(30, '.'));
        // Cell (2, 3) is an f and (2, 4) has no tile; the terrain test reads both.
        rows[3][2] = 'f';
        rows[4][2] = ' ';
        Open({rows});
        _Ally = AddAlly({2, 2});
        _Enemy = AddEnemy({3, 2});
        _Field->show();
        // Panning far beyond the edge stops at it, which brings the map's top into view.
        Map().OnPan({0, -10000});
        Count<cBattleCharacterMovedEventHandler>(_MovesEnded);
    }

    template <class Handler>
    void Count(int& counter)
    {
        // The counter is held by reference and must live as long as its event can still come.
        Map().RegisterEventHandler<Handler>([&counter](const cBattleMapManager&) { return ++counter; });
    }

    cBattleMap& Layer() { return *Map().GetBattleMap(); }
    void Tap(const sCell& cell) { _Game.tapAt(Layer().toWorld(Layer().ConvertToPosition(cell))); }
    std::string LabelText(const char* member) { return dynamic_cast<engine::Label&>(_Game.waitFor(member)).text(); }

    Unit _Ally;
    Unit _Enemy;
    int _MovesEnded = 0;
};

}

TEST_F(MapInput, ATapOnAMarkedCellWalksThereAndCanBeTakenBack)
{
    Map().GoBattleMapMoveState(IDOf(_Ally), true);
    Tap({12, 8});
    EXPECT_EQ(_Ally->GetPosition(), sCell(2, 2));

    Tap({3, 4});
    // The grid changes at once, while the figure is still on its way and no event has come. An
    // order to another unit during the walk is dropped.
    EXPECT_EQ(OccupantOf({3, 4}), IDOf(_Ally));
    EXPECT_EQ(_MovesEnded, 0);
    Map().MoveBattleCharacter(IDOf(_Enemy), sCell{4, 2});
    _Game.wait(1.5f);
    EXPECT_EQ(_MovesEnded, 1);
    EXPECT_EQ(Layer().GetCharacterCoordinate(IDOf(_Ally)), sCell(3, 4));
    EXPECT_EQ(_Enemy->GetPosition(), sCell(3, 2));

    Map().RollbackPosition(IDOf(_Ally));
    EXPECT_EQ(OccupantOf({2, 2}), IDOf(_Ally));
    EXPECT_EQ(Layer().GetCharacterCoordinate(IDOf(_Ally)), sCell(2, 2));
    EXPECT_EQ(_MovesEnded, 1);
}

TEST_F(MapInput, AWalkEndsWhenItLeadsNowhereOrItsWalkerIsRemoved)
{
    // A walk to a taken cell or off the map ends at once and still reports its end, without any
    // waiting.
    Map().MoveBattleCharacter(IDOf(_Ally), _Enemy->GetPosition());
    Map().MoveBattleCharacter(IDOf(_Ally), sCell{-1, 0});
    EXPECT_EQ(_MovesEnded, 2);

    Map().MoveBattleCharacter(IDOf(_Ally), sCell{2, 8});
    _Game.wait(0.4f);
    // Removing the walker midway ends its walk too; otherwise the enemy's order below would be
    // dropped.
    Map().RemoveCharacter(IDOf(_Ally));
    EXPECT_EQ(_MovesEnded, 3);

    Map().MoveBattleCharacter(IDOf(_Enemy), sCell{4, 2});
    _Game.wait(1);
    EXPECT_EQ(_MovesEnded, 4);
}

TEST_F(MapInput, OnlyAPlayersTapOnAUnitWithinReachSelectsATarget)
{
    const Unit farEnemy = AddEnemy({6, 2});
    std::vector<unsigned> selected;
    Map().RegisterEventHandler<cBattleTargetSelectedEventHandler>([&](const cBattleMapManager& map) {
        // Read inside the handler, because the selection is back to 0 afterwards.
        selected.push_back(map.GetSelectedTarget());
        return true;
    });

    Map().GoBattleMapMoveState(IDOf(_Ally), false);
    Tap(_Enemy->GetPosition());
    Map().GoBattleMapTargetState(IDOf(_Ally));
    for (const sCell cell : {farEnemy->GetPosition(), _Ally->GetPosition(), {2, 3}, _Enemy->GetPosition()})
        Tap(cell);

    EXPECT_EQ(selected, std::vector{IDOf(_Enemy)});
    EXPECT_EQ(Map().GetSelectedTarget(), 0u);
    EXPECT_EQ(_Ally->GetPosition(), sCell(2, 2));
}

TEST_F(MapInput, ABowCannotBeAimedAtANeighbour)
{
    // The enemy at (3, 2) is one step from the archer, the distant one two steps.
    const Unit archer = AddAlly({4, 2}, ARCHER);
    const Unit distant = AddEnemy({5, 3});
    const unsigned shot = archer->GetActiveSkill(eActiveSkillType::Normal)->GetActiveSkillID();

    Map().GoBattleMapTargetState(IDOf(archer));

    EXPECT_EQ(The<cBattleCharacterManager>().GetTargetableBattleCharacter(shot), std::vector{IDOf(distant)});
}

TEST_F(MapInput, ADragPansAsFarAsTheEdgeAndIsNoTap)
{
    Map().GoBattleMapMoveState(IDOf(_Ally), true);
    const engine::Point start = Layer().position();
    const engine::Point movableCell = Layer().toWorld(Layer().ConvertToPosition({2, 4}));

    _Game.drag(movableCell, movableCell + engine::Point{-100, 60});
    EXPECT_NEAR((Layer().position() - start - engine::Point{-100, 60}).length(), 0, 1);

    // Asks for 600 to the right and 400 down, far more than the first drag moved the map the other
    // way, so it stops at the edge where it started.
    _Game.drag({300, 600}, {900, 200});
    EXPECT_EQ(Layer().position(), start);
    EXPECT_EQ(_Ally->GetPosition(), sCell(2, 2));
}

TEST_F(MapInput, FocusCentresACellAndAShakeLeavesTheMapWhereItWas)
{
    int focusCount = 0;
    int shakeCount = 0;
    Count<cBattleScreenFocusedEventHandler>(focusCount);
    Count<cBattleScreenShakedEventHandler>(shakeCount);

    Map().FocusCoordinate({15, 10}, -1);
    _Game.waitUntil([&] { return focusCount == 1; }, "the focus");
    EXPECT_EQ(Layer().GetScreenCenterCoordinate(), sCell(15, 10));

    const engine::Point focused = Layer().position();
    Map().Shake();
    _Game.waitUntil([&] { return shakeCount == 1; }, "the shake");
    EXPECT_NEAR((Layer().position() - focused).length(), 0, 0.01);
}

TEST_F(MapInput, TheTerrainViewShowsATappedCellAndReturnsToTheInterruptedState)
{
    Map().GoBattleMapMoveState(IDOf(_Ally), true);
    Map().GoBattleMapTerrainState();
    // Entering twice must not overwrite the remembered move state: a single StateBack has to lead
    // to it, as the last tap shows by moving the ally.
    Map().GoBattleMapTerrainState();

    Tap({2, 3});
    EXPECT_EQ(LabelText("_DodgeRateLabel"), "+20%");
    EXPECT_EQ(LabelText("_CureRateLabel"), "+0%");
    Map().ShowGridInfo({99, 0});
    EXPECT_EQ(LabelText("_DodgeRateLabel"), "+20%");
    Tap({2, 4});
    EXPECT_EQ(LabelText("_DodgeRateLabel"), "+0%");
    EXPECT_EQ(_Ally->GetPosition(), sCell(2, 2));

    Map().StateBack();
    _Game.waitUntilGone("cTerrainUI");
    Tap({2, 3});
    EXPECT_EQ(_Ally->GetPosition(), sCell(2, 3));
}
