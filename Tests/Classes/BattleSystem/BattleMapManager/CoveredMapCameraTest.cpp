#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Tests/Support/BattleTest.h"

#include <initializer_list>

namespace
{

constexpr sCell HERO_CELL{5, 10};
constexpr sCell FOE_CELL{6, 10};

/// The hero and a foe who does nothing stand side by side on the lowest row of the first map that one can walk on.
constexpr char LOW_DUEL[] = R"(
    level:OnSetup(function()
        level:Enemy { class = Class.Bandit, slot = 1, tag = "Foe", sta = 40, moves = false, acts = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
        level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    end)
    level:OnBattleStart(function() level:Scene { Walk(Hero, 5, 10), Walk("Foe", 6, 10) } end)
)";

/// The parameter is the size of the display, whole and cropped to 16:9.
class CoveredMapCamera : public cBattleTest, public testing::WithParamInterface<shell::PixelSize>
{
protected:
    CoveredMapCamera() { _Options.size = GetParam(); }

    /// Within half a point, which rounding may take.
    static void ExpectClear(const sCell& cell, std::initializer_list<std::string_view> covers)
    {
        const engine::Rect place = OnScreen(cell);
        const engine::Rect visible = engine::director().view().visibleRect();
        EXPECT_GE(place.left(), visible.left() - 0.5f);
        EXPECT_LE(place.right(), visible.right() + 0.5f);
        EXPECT_GE(place.bottom(), visible.bottom() - 0.5f);
        EXPECT_LE(place.top(), visible.top() + 0.5f);
        for (const std::string_view cover : covers)
        {
            const engine::Rect overlap = place.intersection(OnScreen(*screen::find(cover)));
            EXPECT_LT(overlap.size.width * overlap.size.height, 1.0f) << cover;
        }
    }

    static float MapBottom() { return Battle().GetBattleMapManager()->GetBattleMap()->position().y; }
};

INSTANTIATE_TEST_SUITE_P(, CoveredMapCamera, testing::Values(shell::PixelSize{1136, 768}, shell::PixelSize{1136, 639}));

}

TEST_P(CoveredMapCamera, AUnitOnTheLowestRowsStandsClearOfTheHintAndTheSkillPanel)
{
    auto& game = StartGame();
    EnterBattle(LOW_DUEL);
    PlayUntilPlayerTurn();
    ASSERT_EQ(Hero()->GetPosition(), HERO_CELL);
    ASSERT_EQ(Unit("Foe")->GetPosition(), FOE_CELL);
    game.wait(1);
    const float visibleBottom = engine::director().view().visibleRect().bottom();
    ExpectClear(HERO_CELL, {"_MoveHint", "_TurnOverButton"});

    game.tapCell(FOE_CELL.x, FOE_CELL.y);
    game.waitFor("cSkillUI > _Panel");
    game.wait(1);
    const std::initializer_list<std::string_view> panel{"cSkillUI > _Panel", "cSkillUI > _OKButton",
                                                        "cSkillUI > OnBackClicked"};
    ExpectClear(HERO_CELL, panel);
    ExpectClear(FOE_CELL, panel);

    // Dragged down as far as it goes, the map stops where the panel begins.
    const engine::Point middle = engine::director().view().visibleRect().centre();
    game.drag(middle, middle + engine::Point{0, 400});
    game.wait(0.5f);
    ExpectClear(HERO_CELL, panel);
    EXPECT_NEAR(MapBottom(), OnScreen(*screen::find("cSkillUI > _Panel")).top(), 0.5f);

    // Once the skill is confirmed, the map comes back down to the display's edge.
    game.tap("cSkillUI > _OKButton");
    game.wait(0.5f);
    EXPECT_FALSE(screen::shows("cSkillUI > _Panel"));
    EXPECT_NEAR(MapBottom(), visibleBottom, 0.5f);
}
