#include "Shell/Host/EventLoop.h"
#include "Shell/Host/Window.h"
#include "Tests/Shell/VirtualDisplay.h"
#include "Tests/Support/DamagedInstallation.h"
#include "Tests/Support/MarketTest.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

using namespace std::chrono_literals;

namespace
{

constexpr shell::PixelSize SIZE{1136, 768};

class Closing : public cMarketTest
{
protected:
    /// Leaves the game in the tavern with a hire that a full disk held back, and notes the company without it.
    void HireOnAFullDisk(playtest::Driver& game)
    {
        VisitTavern(game, {300, 0});
        _DataFolder.Write("company", std::to_string(CountCharacters()));
        playtest::disk::leaveRoomFor(0);
        game.tap("OnCoinSingleEnListButtonClicked");
        game.waitFor("cTavernAnimUI > OnCloseClicked");
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
    }

    /// The game in its window, minimised while the disk is still full, which then has room again; `meanwhile` goes on
    /// from there beside the shell's own loop, which runs until the window is closed.
    static void MinimiseAndMakeRoom(playtest::Driver& game, const std::function<void()>& meanwhile)
    {
        // As a window that stays minimised: what the display says of the window's opening would restore it.
        SDL_SetEventFilter(
            [](void*, SDL_Event* event) {
                return event->type != SDL_WINDOWEVENT || event->window.event == SDL_WINDOWEVENT_MINIMIZED ? 1 : 0;
            },
            nullptr);
        shell::Window window(SIZE, shell::Window::Kind::OnScreen);
        const std::jthread beside([&] {
            Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            // The room comes once the game has gone to the background, and has failed to save there once more.
            while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0)
                std::this_thread::sleep_for(10ms);
            std::this_thread::sleep_for(1s);
            playtest::disk::makeRoom();
            // The loop reads this after the room is made, and so every later save sees the room.
            Push(SDL_USEREVENT);
            meanwhile();
        });
        shell::EventLoop(game.host(), window).run();
    }

    static void Push(Uint32 type, Uint8 windowEvent = SDL_WINDOWEVENT_NONE)
    {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }

    /// Hires on a full disk in a window on a virtual display, leaves the game as THEN does, and expects the hire at the
    /// next start.
    void ExpectTheHireKeptAfter(const std::function<void(playtest::Driver&)>& then)
    {
        const cVirtualDisplay display(SIZE);
        _Options.size = SIZE;
        RunGameAndKill([&](playtest::Driver& game) {
            HireOnAFullDisk(game);
            then(game);
        });
        RunGame([this](playtest::Driver&) {
            EXPECT_EQ(CountCharacters(), std::stoi(_DataFolder.Read("company")) + 1);
            EXPECT_EQ(Purse(), sPurse{});
        });
    }
};

}

TEST_F(Closing, TheWindowKeepsAHireThatAFullDiskHeldBackOnceThereIsRoom)
{
    ExpectTheHireKeptAfter([](playtest::Driver& game) {
        playtest::disk::makeRoom();
        // The game in its window, closed as the system closes it: the shell's own loop hears of it as a quit.
        shell::Window window(SIZE, shell::Window::Kind::OnScreen);
        std::raise(SIGTERM);
        shell::EventLoop(game.host(), window).run();
    });
}

TEST_F(Closing, AMinimisedWindowKeepsTryingToSaveAHireThatAFullDiskHeldBack)
{
    ExpectTheHireKeptAfter([](playtest::Driver& game) {
        // Time for a try, which comes three seconds on; then the game is killed, minimised still.
        MinimiseAndMakeRoom(game, [] {
            std::this_thread::sleep_for(10s);
            playtest::killThisProcess();
        });
    });
}

TEST_F(Closing, AWindowClosedWhileMinimisedKeepsAHireThatAFullDiskHeldBack)
{
    ExpectTheHireKeptAfter([](playtest::Driver& game) {
        // Closed from the task bar at once, before a try could come.
        MinimiseAndMakeRoom(game, [] { Push(SDL_QUIT); });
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
