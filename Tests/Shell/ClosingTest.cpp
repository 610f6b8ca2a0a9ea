#include "Shell/Host/EventLoop.h"
#include "Shell/Host/Window.h"
#include "Tests/Shell/VirtualDisplay.h"
#include "Tests/Support/DamagedInstallation.h"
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

TEST(StoppedStart, ClosesItsWindowAtOKAndLeavesTheSave)
{
    constexpr char PICTURE[] = "SD/UI/Menu/home_sky.png";
    const cVirtualDisplay display({568, 384});
    const cTemporaryFolder data;
    cDamagedInstallation installation;
    installation.Damage(PICTURE, installation.Shipped(PICTURE));
    ASSERT_EQ(installation.Run(data.GetPath()).ExitCode, 0);
    const std::string save = data.Read("Data/data.dat");
    ASSERT_FALSE(save.empty());

    installation.Damage(PICTURE, Garbled(installation.Shipped(PICTURE)));
    playtest::ChildProcess game =
        StartProgram({"sh", "-c", R"(cd / && exec "$0" --size 568x384 --data "$1" 2>"$1/log")",
                      installation.Program("tarvo"), data.GetPath()});
    EXPECT_TRUE(Eventually([&] {
        return data.Read("log").find(std::string(PICTURE) + ", which is missing or damaged") != std::string::npos;
    }));
    const auto isOpen = [] { return RunProgram({"sh", "-c", "xdotool search --classname tarvo"}).ExitCode == 0; };
    EXPECT_TRUE(isOpen());
    RunProgram({"sh", "-c", "xdotool search --classname tarvo mousemove --window %1 284 192 click 1"});
    const bool closed = Eventually([&] { return !isOpen(); });
    EXPECT_TRUE(closed) << "the window stayed open after OK";
    if (!closed)
        game.sendSignal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_TRUE(data.Read("Data/data.dat") == save);
}
