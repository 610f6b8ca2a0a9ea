// What a first-time player does by taps, and what each tap must do and nothing more.

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LanguageManager.h"
#include "Engine/TileMap/TileMap.h"
#include "Tests/Support/BattleTest.h"
#include "Tools/Playtest/Campaign/CampaignPlayer.h"

#include <gmock/gmock.h>

#include <map>

namespace
{

using playtest::Driver;

/// The hero acts first, and is told something as his first move begins, while the map already takes taps: as a lesson
/// of the prologue does.
constexpr char TALK_AS_THE_HERO_MOVES[] = R"(
    level:OnSetup(function()
        level:SetDefaultAI(AI.Nearest)
        level:Enemy { class = Class.Bandit, slot = 1, moves = false, acts = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    level:ModifyCT(Hero, 9000)
    level:OnMove(function(unit)
        if level:GetCharacterTagByID(unit) == Hero and level:Once("Talk") then
            level:Scene { Say(Tarvo, "LEVEL_1_TALK_PLEA"), Say(Tarvo, "LEVEL_1_TALK_ANSWER") }
        end
    end)
)";

/// Thrown through the campaign's player, to stop it where the test takes over.
struct sArrived
{
};

class FirstSteps : public cBattleTest
{
protected:
    /// Where a tap lands on a cell of the map, whatever covers it.
    static engine::Point PlaceOfCell(sCell cell)
    {
        const auto* map = screen::find<engine::TileMap>();
        const engine::Size tile = map->tileSize();
        return map->toWorld(engine::Point{cell.x * tile.width, (map->rows() - 1 - cell.y) * tile.height} +
                            tile.centre());
    }

    static bool IsPlayersTurn() { return Battle().GetBattleManager()->GetBattleTurnHandler()->IsAwaitingPlayerInput(); }
};

}

TEST_F(FirstSteps, TheCuresQuestionTellsItsPriceAndThePlayersGems)
{
    auto& game = StartGame();
    EnterBattle(TALK_AS_THE_HERO_MOVES);
    PlayUntilPlayerTurn();
    for (int line = 0; line < 2; ++line)
        game.tap("cConversationBox");
    FindGameInfo()->ModifyMoney(12 - FindGameInfo()->GetMoney());
    Hero()->DamageHPPercent(0.5f, false);

    game.tap("OnMaxClicked");
    game.tap("_CureButton");
    const std::string question = Text("cDialogBox > _Label");
    EXPECT_THAT(question, testing::HasSubstr("five gems"));
    EXPECT_THAT(question, testing::HasSubstr("You have 12."));
    game.tap("cDialogBox > OK");
    EXPECT_EQ(FindGameInfo()->GetMoney(), 7);
    EXPECT_EQ(Hero()->GetHP(), Hero()->GetMaxHP());
}

TEST_F(FirstSteps, TheTapThatClosesATalkLeavesTheMapAlone)
{
    auto& game = StartGame();
    EnterBattle(TALK_AS_THE_HERO_MOVES);
    game.waitFor("cConversationBox");
    ASSERT_TRUE(IsPlayersTurn()) << "the map must already take taps under the talk";
    const sCell start = Hero()->GetPosition();
    const engine::Point besideTheHero = PlaceOfCell({start.x - 1, start.y});

    // The talk covers a cell that the hero could walk to: each line is tapped there, quickly and then slowly.
    game.tapAt(besideTheHero);
    game.waitFor("cConversationBox");
    game.press(besideTheHero);
    game.step(20);
    game.release(besideTheHero);
    game.waitUntil(IsPlayersTurn, "the hero's move");
    game.wait(1);
    EXPECT_FALSE(screen::shows("cConversationBox"));
    EXPECT_EQ(Hero()->GetPosition(), start);

    game.tapAt(besideTheHero);
    game.waitFor("cBattleUI > Back");
    EXPECT_NE(Hero()->GetPosition(), start);
}

// An ally under the computer's command who sets off the moment the opening talk closes looks, to a newcomer, like the
// player's own unit answering the tap that closed it: so the talk's last line is his.
TEST_F(FirstSteps, TheAllyWhoSetsOffAsTheOpeningTalkClosesHasJustSaidSo)
{
    auto& game = StartGame();
    EnterBattle();
    std::map<unsigned, sCell> starts;
    for (const auto& unit : BattleCharacters().FindBattleCharacter(ePartyType::Player))
        starts.emplace(unit->GetBattleCharacterID(), unit->GetPosition());
    const auto movedSoFar = [&starts] {
        std::vector<std::shared_ptr<cBattleCharacter>> moved;
        for (const auto& [id, start] : starts)
        {
            if (const auto unit = BattleCharacters().FindBattleCharacter(id); unit->GetPosition() != start)
                moved.push_back(unit);
        }
        return moved;
    };

    // Each line is tapped where the hero could walk, as a newcomer taps.
    const sCell heroStart = Hero()->GetPosition();
    std::string lastLineOfTheOpening;
    while (!IsPlayersTurn())
    {
        game.waitUntil([] { return IsPlayersTurn() || screen::shows("cConversationBox"); }, "a line or the turn");
        if (IsPlayersTurn())
            break;
        if (movedSoFar().empty())
            lastLineOfTheOpening = Text("cConversationBox > _NameLabel");
        game.tapAt(PlaceOfCell({heroStart.x + 1, heroStart.y - 1}));
        game.wait(0.5f);
    }

    const auto moved = movedSoFar();
    ASSERT_THAT(moved, testing::SizeIs(1));
    EXPECT_TRUE(moved.front()->IsAI()) << "a unit of the player's own moved before the player's first turn";
    EXPECT_EQ(lastLineOfTheOpening,
              cLanguageManager::Instance()->GetCharacterName(moved.front()->GetName1(), moved.front()->GetName2()));
}

TEST_F(FirstSteps, TheGiftThatTheLessonPointsAtIsClaimedByItsTap)
{
    auto& game = StartGame();
    playtest::CampaignPlayer player(game);
    player.hands().setObserver([](std::string_view screen) {
        if (screen == "cSpotlight" && screen::showsText("A gift waits"))
            throw sArrived();
    });
    EXPECT_THROW(player.advanceTo(1), sArrived);
    ASSERT_TRUE(screen::shows("Claim!"));
    const auto coin = FindGameInfo()->GetCoin();

    game.tap("_HoleButton");
    game.waitFor("cLoginRewardUI");
    game.waitForText("You received");
    game.tap("cDialogBox > OK");
    game.tap("cLoginRewardUI > OnCloseClicked");
    game.wait(1);
    EXPECT_FALSE(screen::shows("Claim!"));
    EXPECT_GT(FindGameInfo()->GetCoin(), coin);
    EXPECT_FALSE(screen::shows("cSpotlight"));
}
