/*
 * Stops a first run at a chosen screen, kills the game there, and checks that the next run still
 * gets into level 1. An observer on the campaign player counts showings of the screen and throws,
 * which unwinds the player out of whatever step it was in. Each named moment becomes one test.
 */
#include "Classes/BattleSystem/BattleSystem.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Campaign/CampaignPlayer.h"

namespace
{

using playtest::CampaignPlayer;
using playtest::Driver;

/// Where the first run ends: at the given showing of a screen.
struct sMoment
{
    const char* name;
    std::string_view screen;
    int showing = 1;
};

/// Thrown through the player, to stop it in the middle of whatever it does.
struct sArrived
{
};

void PlayUntil(Driver& game, const sMoment& moment)
{
    CampaignPlayer player(game);
    // The count lives in the closure, hence mutable. The screen is compared first, so other
    // screens do not count: with showing = 2, the second match throws.
    player.hands().setObserver([&moment, seen = 0](std::string_view screen) mutable {
        if (screen == moment.screen && ++seen == moment.showing)
            throw sArrived();
    });
    // Reaching level 1 without meeting the screen throws nothing and fails here.
    EXPECT_THROW(player.advanceTo(1), sArrived);
}

class FirstStart : public cGameTest, public testing::WithParamInterface<sMoment>
{
};

TEST_P(FirstStart, GoesOnToTheFirstLevelAfterAKill)
{
    RunGameAndKill([](Driver& game) { PlayUntil(game, GetParam()); });
    RunGame([](Driver& game) {
        CampaignPlayer player(game);
        player.advanceTo(1);
        player.enter(1);
        EXPECT_EQ(playtest::runningBattle()->GetLevelID(), 1u);
    });
}

INSTANTIATE_TEST_SUITE_P(, FirstStart,
                         testing::Values(sMoment{"InTheStory", "cStory"}, sMoment{"InTheFirstTalk", "cConversationBox"},
                                         sMoment{"InTheFirstLesson", "cSpotlight"}, sMoment{"AtTheVictory", "cWinUI"},
                                         sMoment{"AtTheTitle", "cTitleScreen"},
                                         sMoment{"WhileTheFirstRecruitsArrive", "cTavernAnimUI"}),
                         [](const auto& info) { return info.param.name; });

}
