/*
 * Draws into real windows on a private X display and judges them by the pixels that the server
 * shows, while xdotool supplies mouse and keyboard. In the fixture the engine and window live in
 * this process, so input sent by xdotool is handled only once runUntil runs the shell's loop. The
 * tests of the built program start it as a child instead and poll from outside.
 */
#include "Engine/Action/Scheduler.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Engine/Widget/ControlButton.h"
#include "Engine/Widget/ScrollView.h"
#include "Engine/Widget/TextField.h"
#include "Shell/Host/EventLoop.h"
#include "Shell/Host/Window.h"
#include "Tests/Shell/VirtualDisplay.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/SampleScreen.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <csignal>

using namespace engine;

namespace
{

// Pixels are compared with these for exact equality, so a tested point has to lie in a flat area,
// away from blended edges.
constexpr Color panel{0x33, 0x30, 0x4d};
constexpr Color enemy{0xd1, 0x49, 0x3f};
constexpr Color water{0x4f, 0x9b, 0xc4};
constexpr Color grass{0x7f, 0xae, 0x5a};

/// Shows the sample screen in a window that fills a display of its own, and works it with xdotool.
class RealWindow : public cGameTest, public testing::WithParamInterface<shell::PixelSize>
{
protected:
    // The display member exists before this runs, so the window opens on it. Both have the same
    // size, which lets window pixels serve as display pixels.
    void SetUp() override
    {
        _Options.size = GetParam();
        StartEngine();
        window.emplace(GetParam(), shell::Window::Kind::OnScreen);
        sample = cSampleScreen::Create();
        ASSERT_TRUE(sample);
        sample->Show();
    }

    /// Runs the shell's own loop, in real time.
    bool runUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool held = false;
        auto* watcher = make<Object>();
        // run() blocks until it reads a quit event, so the condition has to be asked from inside
        // the loop, at each update.
        director().scheduler().scheduleUpdate(watcher, [&](float) {
            held = condition();
            if (!held && std::chrono::steady_clock::now() < deadline)
                return;
            // Unscheduled before the quit is pushed: a further update would push a second quit,
            // which could stay queued and end the next runUntil at once.
            director().scheduler().unscheduleUpdate(watcher);
            SDL_Event quit{SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        shell::EventLoop(Game().host(), *window).run();
        return held;
    }

    bool runUntilShown(Point point, Color color)
    {
        return runUntil([&] { return colorAt(point) == color; });
    }

    Color colorAt(Point point) const
    {
        const Point pixel = director().view().toFrame(point);
        return display.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The leading space lets several commands be strung together into one xdotool call.
    static std::string moveTo(Point point)
    {
        const Point pixel = director().view().toFrame(point);
        return " mousemove " + std::to_string(std::lround(pixel.x)) + " " + std::to_string(std::lround(pixel.y));
    }

    static void xdotool(const std::string& commands)
    {
        ASSERT_EQ(RunProgram({"sh", "-c", "xdotool " + commands}).ExitCode, 0);
    }

    // Declared before the window so that it is made first and destroyed last; the window needs its
    // X server to the end.
    cVirtualDisplay display{GetParam()};
    std::optional<shell::Window> window;
    std::shared_ptr<cSampleScreen> sample;
};

}

TEST_P(RealWindow, ShowsTheSampleScreenAndAnswersMouseAndKeyboard)
{
    const Point markerAtRest = screen::centreOf(*screen::find("_MarkerHome"));
    EXPECT_TRUE(runUntilShown(markerAtRest, enemy)) << "the timeline did not bring the marker in";

    // Button 3 is the right one and must not count, so three clicks give two presses.
    xdotool(moveTo(screen::centreOf(*sample->_Button)) + " click 3 click 1 click 1");
    EXPECT_TRUE(runUntil([&] { return sample->_PressCount == 2; }));

    const Node& list = *sample->_List;
    // Multiplying by layoutUnit() keeps these points at the same spot of the list at both tested
    // sizes.
    const Point low = list.toWorld(Point{300, 10} * layoutUnit());
    const Point high = list.toWorld(Point{300, 290} * layoutUnit());
    EXPECT_EQ(colorAt(low), water);
    // From y 10 in the list, 20 units down is y -10, just outside it, where the panel must show
    // through.
    EXPECT_EQ(colorAt(low - Point{0, 20} * layoutUnit()), panel) << "the list is not clipped";
    // The pointer travels 280 units, from y 10 to y 290 by way of the centre, and the list has to
    // follow until grass lies where water was.
    xdotool(moveTo(low) + " mousedown 1" + moveTo(screen::centreOf(list)) + moveTo(high) + " mouseup 1");
    EXPECT_TRUE(runUntilShown(low, grass)) << "the drag did not scroll the list";

    const Ref<TextField> field = make<TextField>();
    field->attachKeyboard();
    // BackSpace takes back the x, which leaves aB7, and Return gives up the keyboard, which the
    // wait below looks for.
    xdotool("key a B x BackSpace 7 Return");
    EXPECT_TRUE(runUntil([&] { return !field->hasKeyboard(); }));
    EXPECT_EQ(field->input(), "aB7");
    // Neither the drag nor the typing may have pressed the button again.
    EXPECT_EQ(sample->_PressCount, 2);
}

INSTANTIATE_TEST_SUITE_P(HdAndSd, RealWindow, testing::Values(shell::PixelSize{1280, 720}, shell::PixelSize{568, 384}));

TEST(Tarvo, LoadsInAWindowAndEndsCleanlyWhenAskedTo)
{
    const cVirtualDisplay display({568, 384});
    const cTemporaryFolder data;
    playtest::ChildProcess game =
        StartProgram({"env", "-C/", BuiltProgram("tarvo"), "--size", "568x384", "--data", data.GetPath()});

    EXPECT_TRUE(Eventually([&] { return !data.Read("Data/data.dat").empty(); }));
    // The middle of the 568x384 display; a colour other than black means that something has been
    // drawn there.
    EXPECT_TRUE(Eventually([&] { return display.GetPixel(284, 192) != Black; }));
    game.sendSignal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
}

TEST(Tarvo, AWindowLargerThanTheDisplayIsFittedIntoItInItsShape)
{
    const cVirtualDisplay display({1280, 800});
    const cTemporaryFolder data;
    // exec replaces the shell with the game, so the signal and the exit code below are the game's
    // own. $0 is the program and $1 the data folder.
    playtest::ChildProcess game =
        StartProgram({"sh", "-c", R"(cd / && exec "$0" --size 1920x1080 --data "$1" 2>"$1/log")", BuiltProgram("tarvo"),
                      data.GetPath()});

    EXPECT_TRUE(Eventually([&] { return display.GetPixel(640, 400) != Black; }));
    // The smaller ratio decides: 1280/1920 is 0.667 and 800/1080 is 0.741, so 1080 shrinks to 720.
    // The 80 rows left over are split evenly, which puts the window at 0,40.
    EXPECT_THAT(data.Read("log"), testing::HasSubstr("1920x1080 and its frame do not fit into the display's "
                                                     "usable 1280x800, so it opens at 1280x720"));
    const sProgramResult window = RunProgram({"sh", "-c", "xdotool search --classname tarvo getwindowgeometry"});
    EXPECT_THAT(window.Output, testing::HasSubstr("Position: 0,40"));
    EXPECT_THAT(window.Output, testing::HasSubstr("Geometry: 1280x720"));
    game.sendSignal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
}
