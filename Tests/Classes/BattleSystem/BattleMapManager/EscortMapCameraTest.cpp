#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Engine/Widget/ControlButton.h"
#include "Tests/Support/BattleTest.h"

#include <sstream>

namespace
{

/// The escort through the wood, whose shrine lies near the map's top-right corner, below the HUD's buttons.
constexpr unsigned ESCORT_LEVEL_ID = 3;

/// The escort's map with the player's party alone on it, waiting for orders.
constexpr char EMPTY_WOOD[] = R"(
    level:OnSetup(function()
        level:Allow { each = 2 }
        level:Condition("LEVEL_3_WIN", Win.Survive(1000))
    end)
    level:OnBattleStart(function() level:ModifyCT(Hero, 9999) end)
)";

/// The parameter is the size of the window.
class EscortMapCamera : public cBattleTest, public testing::WithParamInterface<shell::PixelSize>
{
protected:
    EscortMapCamera() { _Options.size = GetParam(); }

    static bool IsInBattleUI(const engine::Node& node)
    {
        for (const engine::Node* above = &node; above; above = above->parent())
        {
            if (screen::classNameOf(*above) == "cBattleUI")
                return true;
        }
        return false;
    }

    /// The HUD's buttons that the cell lies under, by the first word of their captions.
    static std::string ButtonsOver(const sCell& cell)
    {
        const engine::Rect place = OnScreen(cell);
        std::string over;
        for (const engine::Node* node : screen::nodes())
        {
            const auto* button = dynamic_cast<const engine::ControlButton*>(node);
            if (!button || !IsInBattleUI(*button))
                continue;
            const engine::Rect overlap = place.intersection(OnScreen(*button));
            // Within a point, which rounding may take.
            if (overlap.size.width > 1 && overlap.size.height > 1)
                over += " " + button->selector();
        }
        return over;
    }
};

INSTANTIATE_TEST_SUITE_P(, EscortMapCamera, testing::Values(shell::PixelSize{1136, 768}, shell::PixelSize{960, 640}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}

TEST_P(EscortMapCamera, NoCellThatAUnitCanStandOnLiesUnderAButtonWhenTheCameraTurnsToIt)
{
    auto& game = StartGame();
    EnterLevel(ESCORT_LEVEL_ID, EMPTY_WOOD);
    PlayUntilPlayerTurn();
    ASSERT_TRUE(screen::shows("_TurnOverButton"));

    const auto map = Battle().GetBattleMapManager();
    const engine::Size size = map->GetBattleMap()->GetMapSize();
    std::ostringstream covered;
    for (int y = 0; y < static_cast<int>(size.height); ++y)
    {
        for (int x = 0; x < static_cast<int>(size.width); ++x)
        {
            const sCell cell(x, y);
            if (map->GetBattleGrid(cell)->IsBlocked())
                continue;
            map->FocusCoordinate(cell, 0);
            game.step(2);
            if (const std::string buttons = ButtonsOver(cell); !buttons.empty())
                covered << " (" << x << ", " << y << "):" << buttons;
        }
    }
    EXPECT_EQ(covered.str(), "");
}
