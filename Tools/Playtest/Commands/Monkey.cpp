#include "Tools/Playtest/Stress/Monkey.h"

#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"
#include "Tools/Playtest/Stress/Testament.h"

#include <csignal>
#include <iostream>
#include <set>
#include <sstream>

namespace playtest
{

namespace
{

/// Now and then the game is killed, as a device does to a game in the background, and started again on its save.
constexpr int fewestFramesOfALife = 1000;
constexpr int mostFramesOfALife = 4000;
/// Drawn now and then, so that what only drawing does is tried too: compiling shaders, drawing every kind of node.
constexpr int framesBetweenPictures = 500;
constexpr int framesOfAFullDisk = 300;
/// Of so many spells, the disk is full in the last one.
constexpr int spellsInACycle = 3;
/// How long the game may still complain about a disk that has room again.
constexpr int framesOfAftermath = 60;

struct Settings
{
    int frames = 0;
    std::optional<std::string> picture;
    bool tells = false;
    bool fillsDisk = false;
};

/// What the lives of a run share.
struct Lives
{
    Testament testament;
    SharedText framesPlayed;
    SharedText buttonsPressed;
    SharedText failure;
};

bool isDiskFullAt(int frame)
{
    return frame / framesOfAFullDisk % spellsInACycle == spellsInACycle - 1;
}

void fillDiskNowAndThen(int frame)
{
    if (isDiskFullAt(frame))
        disk::leaveRoomFor(0);
    else
        disk::makeRoom();
}

std::set<std::string> linesOf(const std::string& text)
{
    std::set<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.insert(line);
    return lines;
}

void play(Driver& driver, Lives& lives, const Settings& settings, unsigned seed, int frames)
{
    Monkey monkey(driver, seed);
    Referee referee(driver);
    const auto noteButtons = [&] {
        std::set<std::string> kinds = linesOf(lives.buttonsPressed.read());
        for (const std::string& kind : monkey.buttonsPressed())
            kinds.insert(kind);
        std::string text;
        for (const std::string& kind : kinds)
            text += kind + '\n';
        lives.buttonsPressed.write(text);
    };
    while (driver.frameCount() < frames)
    {
        const int frame = driver.frameCount();
        if (settings.fillsDisk)
            fillDiskNowAndThen(frame);
        lives.testament.witness([&] { monkey.act(); });
        if (settings.tells)
            std::cout << driver.frameCount() << ' ' << monkey.lastDeed() << std::endl;
        if (frame / framesBetweenPictures != driver.frameCount() / framesBetweenPictures)
            driver.takePicture();
        const bool diskWasFull = settings.fillsDisk && (isDiskFullAt(frame) || isDiskFullAt(frame - framesOfAftermath));
        referee.inspect({.brokenServer = monkey.hasBrokenServerLately(), .fullDisk = diskWasFull});
    }
    noteButtons();
}

/// Starts the game on the save, plays for a while and is killed. Fails unless the save kept what the last life
/// committed.
int live(const Options& options, Lives& lives, const Settings& settings, int frames, int framesBefore)
{
    Driver driver(options);
    try
    {
        driver.launchAndLoad();
        lives.testament.takeOver(driver);
        play(driver, lives, settings, options.seed, frames);
    }
    catch (const Failure& failure)
    {
        if (settings.picture)
            driver.savePicture(*settings.picture);
        lives.failure.write("at frame " + std::to_string(framesBefore + driver.frameCount()) + ", " + failure.what());
        return EXIT_FAILURE;
    }
    lives.framesPlayed.write(std::to_string(framesBefore + driver.frameCount()));
    killThisProcess();
}

std::string runMonkey(shell::Arguments& arguments, const Options& options)
{
    Settings settings;
    settings.frames = shell::parseInteger(arguments.takeOption("--frames").value_or("50000"));
    settings.picture = arguments.takeOption("--picture");
    settings.tells = arguments.takeFlag("--tell");
    settings.fillsDisk = arguments.takeFlag("--full-disk");
    arguments.finish();

    const StagedSave save(options);
    Options lifeOptions = save.options();
    Lives lives;
    lives.framesPlayed.write("0");
    std::mt19937 random(options.seed);
    int restarts = -1;
    for (int played = 0; played < settings.frames; played = std::stoi(lives.framesPlayed.read()))
    {
        ++restarts;
        const int frames = std::min(settings.frames - played,
                                    std::uniform_int_distribution(fewestFramesOfALife, mostFramesOfALife)(random));
        // Each life does other things, and the run is still the seed's own.
        lifeOptions.seed = options.seed + restarts;
        const int end = ChildProcess([&] { return live(lifeOptions, lives, settings, frames, played); }).wait();
        if (!lives.failure.read().empty())
            throw Failure(lives.failure.read());
        if (end != -SIGKILL)
            throw Failure("the game ended by itself, with " + std::to_string(end) + ", after frame " +
                          std::to_string(played));
    }
    return std::to_string(settings.frames) + " frames survived, with " + std::to_string(restarts) + " restarts, " +
           std::to_string(linesOf(lives.buttonsPressed.read()).size()) + " kinds of button pressed";
}

const RegisteredCommand monkey("monkey",
                               {"[--frames M] [--full-disk] [--tell] [--picture FILE.png]",
                                "plays at random from a point of the campaign that the seed chooses, and restarts now "
                                "and then",
                                runMonkey});

}

}
