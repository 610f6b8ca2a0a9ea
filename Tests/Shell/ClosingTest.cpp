#include "Shell/Host/EventLoop.h"
#include "Shell/Host/Window.h"
#include "Tests/Shell/VirtualDisplay.h"
#include "Tests/Support/MarketTest.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <csignal>

namespace
{

using Closing = cMarketTest;

}

TEST_F(Closing, TheWindowKeepsAHireThatAFullDiskHeldBackOnceThereIsRoom)
{
    constexpr shell::PixelSize SIZE{1136, 768};
    const cVirtualDisplay display(SIZE);
    _Options.size = SIZE;
    RunGameAndKill([this](playtest::Driver& game) {
        VisitTavern(game, {300, 0});
        _DataFolder.Write("company", std::to_string(CountCharacters()));
        playtest::disk::leaveRoomFor(0);
        game.tap("OnCoinSingleEnListButtonClicked");
        game.waitFor("cTavernAnimUI > OnCloseClicked");
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
        playtest::disk::makeRoom();

        // The game in its window, closed as the system closes it: the shell's own loop hears of it as a quit.
        shell::Window window(SIZE, shell::Window::Kind::OnScreen);
        std::raise(SIGTERM);
        shell::EventLoop(game.host(), window).run();
    });
    RunGame([this](playtest::Driver&) {
        EXPECT_EQ(CountCharacters(), std::stoi(_DataFolder.Read("company")) + 1);
        EXPECT_EQ(Purse(), sPurse{});
    });
}
