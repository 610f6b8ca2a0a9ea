#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Tests/Support/BattleTest.h"

namespace
{

/// The first chapter's map, which is larger than the screen, on a display that crops the design area to 16:9.
class CroppedMapCamera : public cBattleTest
{
protected:
    CroppedMapCamera() { _Options.size = {1136, 639}; }
};

TEST_F(CroppedMapCamera, BringsEveryCornerCellWhollyIntoView)
{
    StartGame();
    EnterBattle();
    PlayUntilPlayerTurn();
    const auto map = Battle().GetBattleMapManager();
    const cBattleMap& layer = *map->GetBattleMap();
    const int right = layer.GetMapSize().width - 1;
    const int bottom = layer.GetMapSize().height - 1;
    const engine::Rect visible = engine::director().view().visibleRect();
    ASSERT_LT(visible.size.height, engine::director().windowSize().height);

    for (const sCell cell : {sCell(0, bottom), sCell(right, bottom), sCell(0, 0), sCell(right, 0)})
    {
        map->FocusCoordinate(cell, 0);
        Game().step(3);
        // Within a point of its edges, which may lie on those of the view.
        const engine::Point centre = layer.toWorld(layer.ConvertToPosition(cell));
        const engine::Point reach = layer.GetTileSize().centre() - engine::Point{1, 1};
        EXPECT_TRUE(visible.contains(centre - reach) && visible.contains(centre + reach)) << cell.x << ", " << cell.y;
    }
}

}
