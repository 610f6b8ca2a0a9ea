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

/// The hero acts first, and is told something as his first move begins, while the map already takes taps.
constexpr char TALK_AS_THE_HERO_MOVES[] = R"(
    level:OnSetup(function()
        level:SetDefaultAI(AI.Nearest)
        level:Enemy { class = Class.Bandit, slot = 1, moves = false, acts = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    level:ModifyCT(Hero, 9000)
    level:OnMove(function()
        if level:Once("Talk") then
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
// player's own unit answering the tap: so the last line is his, and the tap itself leaves the player's units alone.
TEST_F(FirstSteps, TheAllyWhoSetsOffAsTheOpeningTalkClosesHasJustSaidSo)
{
    auto& game = StartGame();
    EnterBattle();
    std::map<unsigned, sCell> starts;
    for (const auto& unit : BattleCharacters().FindBattleCharacter(ePartyType::Player))
        starts.emplace(unit->GetBattleCharacterID(), unit->GetPosition());
    const sCell heroStart = Hero()->GetPosition();

    std::string lastSpeaker;
    while (!IsPlayersTurn())
    {
        game.waitUntil([] { return IsPlayersTurn() || screen::shows("cConversationBox"); }, "a line or the turn");
        if (IsPlayersTurn())
            break;
        lastSpeaker = Text("cConversationBox > _NameLabel");
        game.tapAt(PlaceOfCell({heroStart.x + 1, heroStart.y - 1}));
        game.wait(0.5f);
    }

    std::vector<std::string> setOff;
    for (const auto& [id, start] : starts)
    {
        const auto unit = BattleCharacters().FindBattleCharacter(id);
        if (unit->GetPosition() == start)
            continue;
        EXPECT_TRUE(unit->IsAI()) << "a unit of the player's moved before the player's first turn";
        setOff.push_back(cLanguageManager::Instance()->GetCharacterName(unit->GetName1(), unit->GetName2()));
    }
    ASSERT_THAT(setOff, testing::SizeIs(1));
    EXPECT_EQ(lastSpeaker, setOff.front());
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
