#include "Tools/Bench/Launch.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Tools/Playtest/Driver/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include <sys/wait.h>

namespace
{

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Clock::duration frameInterval = std::chrono::microseconds(1'000'000 / playtest::framesPerSecond);
constexpr unsigned prologue = 0;
constexpr int mostFrames = 60 * playtest::framesPerSecond;
/// The child's exit code when it found a new player, whom it has taken past the prologue for the launches to come.
constexpr int madeReturningPlayer = 3;

/// Where the time of a launch goes, in seconds.
struct Phases
{
    /// From the start of the process to the maker's splash: the Java machine, the engine and the first screen.
    double start = 0;
    double splash = 0;
    /// The tick that takes the answer of the check of the installed files, which runs while the splash shows, before
    /// the loading screen shows.
    double check = 0;
    /// The sixteen steps, one a tick, and the tick that takes the loading screen away.
    double loading = 0;
    /// From then to the title, shown.
    double title = 0;

    double total() const { return start + splash + check + loading + title; }
};

/// The moments at which what the screen shows changes, each at the end of a frame.
struct Marks
{
    Clock::time_point launched = Clock::now();
    Clock::time_point splashShown, splashGone, checkBegun, loadingShown, loadingGone, titleShown;

    Phases phases() const
    {
        return {Seconds(splashShown - launched).count(), Seconds(splashGone - splashShown).count(),
                Seconds(loadingShown - checkBegun).count(), Seconds(loadingGone - loadingShown).count(),
                Seconds(titleShown - loadingGone).count()};
    }
};

void takePastPrologue()
{
    QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(prologue)->Clear();
    QVLib::cSingleton<cData>::Instance()->SaveEverything();
}

}

/// Plays frames as a window does, each given at least its share of a second, and notes when each screen comes.
int runLaunch(const char* dataFolder)
{
    namespace screen = playtest::screen;
    Marks marks;
    playtest::Options options;
    options.dataFolder = dataFolder;
    // As in a window, the server's replies come when they come.
    options.waitsForReplies = false;
    playtest::Driver game(options);
    game.launch();
    // The first frame at the end of which the condition holds.
    const auto mark = [](Clock::time_point& moment, bool condition) {
        if (moment == Clock::time_point() && condition)
            moment = Clock::now();
    };
    Clock::time_point due = Clock::now();
    for (int frame = 0; frame < mostFrames; ++frame)
    {
        const Clock::time_point begun = Clock::now();
        game.step();
        mark(marks.splashShown, screen::shows("cOrbelScreen"));
        mark(marks.splashGone, marks.splashShown != Clock::time_point() && !screen::shows("cOrbelScreen"));
        if (marks.loadingShown == Clock::time_point() && screen::shows("cLoadingUI"))
            marks.checkBegun = begun;
        mark(marks.loadingShown, screen::shows("cLoadingUI"));
        mark(marks.loadingGone, marks.loadingShown != Clock::time_point() && !screen::shows("cLoadingUI"));
        mark(marks.titleShown, screen::shows("cTitleScreen"));
        if (marks.titleShown != Clock::time_point())
        {
            const Phases phases = marks.phases();
            std::printf("%f %f %f %f %f\n", phases.start, phases.splash, phases.check, phases.loading, phases.title);
            return 0;
        }
        if (screen::shows("cStory"))
        {
            takePastPrologue();
            return madeReturningPlayer;
        }
        due = std::max(due + frameInterval, Clock::now());
        std::this_thread::sleep_until(due);
    }
    std::fprintf(stderr, "the title never showed\n");
    return 1;
}

namespace
{

/// Runs a launch in a program of its own, since a process starts the game once.
std::optional<Phases> launchInChild(const std::filesystem::path& dataFolder, int& exitCode)
{
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + launchOption + " '" +
                                dataFolder.string() + "'";
    FILE* const child = popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    Phases phases;
    const int read = std::fscanf(child, "%lf %lf %lf %lf %lf", &phases.start, &phases.splash, &phases.check,
                                 &phases.loading, &phases.title);
    const int status = pclose(child);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return read == 5 && exitCode == 0 ? std::optional(phases) : std::nullopt;
}

/// A returning player's launch, whose figures say how much of it is the splash and how much the loading.
void LaunchToTitle(benchmark::State& state)
{
    const playtest::ScratchFolder folder;
    int exitCode = 0;
    // The first launch installs the game's files and makes the player, whom it takes past the prologue.
    if (launchInChild(folder.path(), exitCode); exitCode != madeReturningPlayer)
        return state.SkipWithError("the first launch did not make a player");

    Phases sum;
    for ([[maybe_unused]] auto iteration : state)
    {
        const std::optional<Phases> phases = launchInChild(folder.path(), exitCode);
        if (!phases)
            return state.SkipWithError("a launch did not reach the title");
        state.SetIterationTime(phases->total());
        sum = {sum.start + phases->start, sum.splash + phases->splash, sum.check + phases->check,
               sum.loading + phases->loading, sum.title + phases->title};
    }
    using benchmark::Counter;
    for (const auto& [name, seconds] : {std::pair{"start_ms", sum.start},
                                        {"splash_ms", sum.splash},
                                        {"check_ms", sum.check},
                                        {"loading_ms", sum.loading},
                                        {"title_ms", sum.title}})
        state.counters[name] = Counter(seconds * 1000, Counter::kAvgIterations);
}

BENCHMARK(LaunchToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}
