/*
 * Claims login rewards through the menu's gift button while the test decides what the server's
 * time page answers. The tests fix that time before each attempt, and compare what the card
 * announces with the coins, the gems and the time of the last claim. They cover the waiting
 * interval, clocks that are wrong in either direction, failing replies, the end of the rewards,
 * and a reply that comes after the menu is gone. Several use a second run to see what was saved.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Network/ServerReplies.h"
#include "Engine/Http/HttpClient.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/MainMenuTest.h"

#include <future>
#include <limits>

using namespace std::chrono_literals;
using playtest::Driver;

// The claiming tests need the menu open, as TryToClaim begins with a tap on the gift button.
class LoginRewardPlay : public cMainMenuTest
{
protected:
    /// Opens and closes the card, and tells whether a reward was announced.
    static bool TryToClaim(Driver& game)
    {
        game.tap(GIFT_BUTTON);
        game.waitFor("cLoginRewardUI");
        // Gives the server's answer time to arrive, since the absence of an announcement is taken
        // as a refusal.
        game.wait(2);
        const bool isAnnounced = screen::showsText("You received") || screen::showsText("your company!");
        // The stamp and the announcement must agree, whether the claim succeeds or is refused.
        EXPECT_EQ(screen::shows("cLoginRewardStamp"), isAnnounced);
        if (isAnnounced)
            game.tap(DIALOG_OK);
        game.tap("cLoginRewardUI > OnCloseClicked");
        return isAnnounced;
    }

    static void SetServerTime(Driver& game, std::chrono::seconds time)
    {
        const std::string body = R"({"error":0,"time":)" + std::to_string(time.count()) + "}";
        game.server().setPage("time.php", shell::always({.body = body}));
    }

    static constexpr auto INTERVAL = 20h;
};

TEST_F(LoginRewardPlay, OneRewardIsClaimedAndTheNextRefusedUntilItIsDue)
{
    RunGameAndKill([](Driver& game) {
        OpenMenu(game);
        EXPECT_TRUE(screen::shows("Claim!"));
        EXPECT_TRUE(TryToClaim(game));
        // The last digit is left out, so any countdown from 19:59:50 to 19:59:59 passes, however
        // long the claim itself took.
        EXPECT_TRUE(screen::showsText("19:59:5"));
        EXPECT_FALSE(screen::shows("Claim!"));
        EXPECT_FALSE(TryToClaim(game));
    });
    RunGame([](Driver& game) {
        OpenMenu(game);
        EXPECT_FALSE(TryToClaim(game));
        // Still the first reward alone: neither the refused claims nor the kill changed the
        // balance.
        EXPECT_EQ(GameInfo().GetCoin(), 500);
        EXPECT_EQ(GameInfo().GetMoney(), 0);

        game.skipTime(INTERVAL + 1min);
        game.wait(1.5f);
        EXPECT_TRUE(screen::shows("Claim!"));
        EXPECT_TRUE(TryToClaim(game));
        EXPECT_EQ(GameInfo().GetMoney(), 6);
    });
}

TEST_F(LoginRewardPlay, OnlyTheServersClockCounts)
{
    Driver& game = StartGame();
    // Far from the device's own time, so a claim dated by the device would give other results
    // below.
    const auto claimTime = _Options.startTime - 1000h;
    SetServerTime(game, claimTime);
    OpenMenu(game);
    ASSERT_TRUE(TryToClaim(game));

    game.host().enterBackground();
    game.skipTime(48h);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the countdown must read about 1:02:05.
    // The device has moved on 48 hours meanwhile, by which the reward would long be due.
    SetServerTime(game, claimTime + INTERVAL - 3725s);
    game.host().enterForeground();
    game.wait(0.5f);
    EXPECT_TRUE(screen::showsText("1:02:0"));

    // Tests the border exactly: one second short is refused, the full interval is accepted.
    SetServerTime(game, claimTime + INTERVAL - 1s);
    EXPECT_FALSE(TryToClaim(game));
    SetServerTime(game, claimTime + INTERVAL);
    EXPECT_TRUE(TryToClaim(game));
}

TEST_F(LoginRewardPlay, AClaimAtAServersClockThatRanFarAheadCountsAsMadeNowOnceTheClockIsRight)
{
    Driver& game = StartGame();
    SetServerTime(game, std::chrono::seconds(std::numeric_limits<int>::max()));
    OpenMenu(game);
    ASSERT_TRUE(TryToClaim(game));

    SetServerTime(game, _Options.startTime);
    // Coming back to the foreground makes the game take up the corrected time.
    game.host().enterBackground();
    game.host().enterForeground();
    game.wait(0.5f);
    // The claim now counts from the present, so the whole interval lies ahead. Left at the far
    // future date, it would hold back the next reward for years.
    EXPECT_TRUE(screen::showsText("20:00:00") || screen::showsText("19:59:5"));
    EXPECT_FALSE(TryToClaim(game));

    SetServerTime(game, _Options.startTime + INTERVAL);
    EXPECT_TRUE(TryToClaim(game));
}

TEST_F(LoginRewardPlay, AServersClockBeforeTheGameExistedClaimsNothingAndLeavesTheLastClaimWhereItWas)
{
    Driver& game = StartGame();
    const auto claimTime = _Options.startTime;
    SetServerTime(game, claimTime);
    OpenMenu(game);
    ASSERT_TRUE(TryToClaim(game));

    const std::chrono::seconds earliest(EARLIEST_SERVER_TIME);
    // Zero, a negative time, small times, and the last second before the accepted range begins.
    for (const auto time : {0s, -5s, 1s, 1000s, earliest - 1s})
    {
        SCOPED_TRACE(time.count());
        SetServerTime(game, time);
        EXPECT_FALSE(TryToClaim(game));
        game.host().enterBackground();
        game.host().enterForeground();
        game.wait(0.5f);
        EXPECT_FALSE(IsBlocked());

        // One hour after the real claim is too early. Had the bad time replaced the last claim,
        // the reward would look long overdue here and be paid.
        SetServerTime(game, claimTime + 1h);
        EXPECT_FALSE(TryToClaim(game));
        EXPECT_EQ(GameInfo().GetLastLoginRewardTime(), claimTime.count());
    }
    SetServerTime(game, claimTime + INTERVAL);
    EXPECT_TRUE(TryToClaim(game));
}

TEST_F(LoginRewardPlay, AServersClockBeforeTheGameExistedMakesNoGiftDueEarlyAtTheNextStart)
{
    RunGameAndKill([this](Driver& game) {
        SetServerTime(game, _Options.startTime);
        OpenMenu(game);
        ASSERT_TRUE(TryToClaim(game));
        SetServerTime(game, 1000s);
        EXPECT_FALSE(TryToClaim(game));
    });
    RunGame([this](Driver& game) {
        // The next run starts from the saved time of the claim, so this shows that the bad time
        // was not saved either.
        SetServerTime(game, _Options.startTime + 1h);
        OpenMenu(game);
        EXPECT_FALSE(TryToClaim(game));
        EXPECT_EQ(GameInfo().GetLastLoginRewardTime(), _Options.startTime.count());
    });
}

TEST_F(LoginRewardPlay, AFailingServerGivesNothingAndLeavesNoBlocker)
{
    RunGame([](Driver& game) {
        // An HTTP error, an error code beside a plausible time, and a body that is not JSON: each
        // must be refused in its own way.
        const shell::Reply failures[] = {
            {.body = "", .status = 500}, {.body = R"({"error":1,"time":1750000000})"}, {.body = "<html>"}};
        // Set before the menu opens, so that opening it has to cope with a failure too.
        game.server().setPage("time.php", shell::always(failures[0]));
        OpenMenu(game);
        for (const shell::Reply& failure : failures)
        {
            game.server().setPage("time.php", shell::always(failure));
            EXPECT_FALSE(TryToClaim(game)) << failure.body;
            EXPECT_FALSE(IsBlocked()) << failure.body;
        }
        game.server().stop();
        EXPECT_FALSE(TryToClaim(game));
        EXPECT_FALSE(IsBlocked());
    });
    RunGame([](Driver& game) {
        EXPECT_EQ(GameInfo().GetCoin(), 0);
        OpenMenu(game);
        // The failed attempts did not use up the reward.
        EXPECT_TRUE(TryToClaim(game));
    });
}

TEST_F(LoginRewardPlay, TheLastRewardTakesTheButtonAwayForGood)
{
    RunGameAndKill([](Driver& game) {
        GameInfo().SetNextLoginRewardID(30);
        OpenMenu(game);
        EXPECT_TRUE(TryToClaim(game));
        EXPECT_FALSE(screen::shows(GIFT_BUTTON));
    });
    RunGame([](Driver& game) {
        OpenMenu(game);
        EXPECT_FALSE(screen::shows(GIFT_BUTTON));
        EXPECT_FALSE(IsBlocked());
        EXPECT_EQ(QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters().size(), 2u);
    });
}

TEST_F(LoginRewardPlay, AReplyThatOutlivesTheMenuClaimsNothing)
{
    std::promise<void> menuLeft;
    _Options.waitsForReplies = false;
    // The page holds its reply until the promise is fulfilled. A shared future lets the handler be
    // copied and lets more than one request wait on the same gate.
    _Options.serverPages["time.php"] = [gate = menuLeft.get_future().share()](const shell::Form& form) {
        gate.wait();
        return shell::standardPages().at("time.php")(form);
    };
    Driver& game = StartGame();
    OpenMenu(game);
    game.tap(GIFT_BUTTON);
    EXPECT_TRUE(IsBlocked());
    GameSystem().GoTitleState();
    game.waitFor("cTitleScreen");

    // The gate opens only once the title is showing, so the reply cannot reach the menu that asked
    // for it. Waiting for the transfer and stepping on then gives the game its chance to handle
    // the late reply.
    menuLeft.set_value();
    engine::HttpClient::instance().waitForTransfers(10s);
    game.step(2);
    EXPECT_EQ(engine::HttpClient::instance().pendingCount(), 0u);
    EXPECT_EQ(GameInfo().GetCoin(), 0);
    EXPECT_FALSE(IsBlocked());
}
