#include "Shell/Host/Host.h"
#include "Tools/Playtest/Campaign/CampaignPlayer.h"
#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Stress/StagedSave.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace playtest
{

namespace
{

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr unsigned busiestLevel = 8;
/// By then the talk is over and the sides have met.
constexpr int turnsBeforeTiming = 16;
constexpr int timedFrames = 1200;
constexpr std::size_t share = 95;
constexpr Milliseconds frameBudget{16.7};
constexpr Milliseconds workBudget{1};

Milliseconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Prints the row of a table and returns the time that `share` in a hundred frames stay within.
Milliseconds report(const char* name, std::vector<Milliseconds> times)
{
    std::ranges::sort(times);
    const Milliseconds bound = times[times.size() * share / 100];
    std::printf("%-12s %7.2f %7.2f %8.2f\n", name, times[times.size() / 2].count(), bound.count(),
                times.back().count());
    return bound;
}

std::string runFrames(shell::Arguments& arguments, const Options& options)
{
    const int frameCount = shell::parseInteger(arguments.takeOption("--frames").value_or(std::to_string(timedFrames)));
    // A build with the sanitizers runs every frame many times slower: its times are worth printing but not judging.
    const bool judges = !arguments.takeFlag("--no-budget");
    arguments.finish();
    if (frameCount < 1)
        throw Failure("--frames takes a count of one or more");

    const StagedSave save(options, busiestLevel);
    Driver driver(save.options());
    CampaignPlayer player(driver);
    driver.launchAndLoad();
    player.advanceTo(busiestLevel);
    player.enter(busiestLevel);
    fight(player.hands(), turnsBeforeTiming);
    // The first picture opens the window and uploads the textures.
    driver.takePicture();

    std::vector<Milliseconds> work;
    std::vector<Milliseconds> whole;
    while (std::cmp_less(work.size(), frameCount) && runningBattle())
    {
        work.push_back(timeOf([&] { driver.step(); }));
        whole.push_back(work.back() + timeOf([&] {
                            driver.host().drawFrame(true);
                            glFinish();
                        }));
    }
    if (work.empty())
        throw Failure("the battle was over before a frame was timed");

    std::puts("milliseconds  median   95 in 100  slowest");
    const bool isWorkInTime = report("game", work) <= workBudget;
    const bool isWholeInTime = report("with drawing", whole) <= frameBudget;
    if (judges && (!isWorkInTime || !isWholeInTime))
        throw Failure("too many frames were slow");
    return std::to_string(work.size()) + " frames timed";
}

const RegisteredCommand frames("frames", {"[--frames N] [--no-budget]",
                                          "times the frames of the busiest battle, each one drawn, and fails when "
                                          "too many are slow",
                                          runFrames});

}

}
