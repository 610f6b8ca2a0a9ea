#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Actions.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Monkey.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"
#include "Tools/Playtest/Stress/Testament.h"

#include <csignal>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace playtest
{

namespace
{

constexpr int mostFramesOfALife = 900;
/// A game that has not saved for so long after it was doomed is killed where it stands.
constexpr int framesOfGrace = 600;
constexpr int mostWritesBeforeAKill = 30;
constexpr int mostMicrosecondsBeforeAKill = 20'000;
/// One life in so many ends while the game is still starting.
constexpr int rarityOfEarlyDeaths = 8;
/// The exit of a game that was to be killed during an action and lived through it.
constexpr int livedThrough = 3;

int below(int limit, std::mt19937& random)
{
    return std::uniform_int_distribution(0, limit - 1)(random);
}

/// The process will be killed soon: either in the middle of a save, or at whatever instruction it has come to.
void doom(std::mt19937& random)
{
    if (below(2, random) == 0)
        return disk::killAfterWrites(below(mostWritesBeforeAKill, random));
    std::thread([delay = std::chrono::microseconds(below(mostMicrosecondsBeforeAKill, random))] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

void playUntil(int frame, Driver& driver, Monkey& monkey, Testament& testament, bool& isInBattle)
{
    while (driver.frameCount() < frame)
    {
        testament.witness([&] { monkey.act(); });
        isInBattle = runningBattle() != nullptr;
    }
}

/// What the lives of a run share.
struct Lives
{
    Testament testament;
    SharedText inBattle;
};

int liveAndBeKilled(const Options& options, Lives& lives)
{
    std::mt19937 random(options.seed);
    lives.inBattle.write("0");
    Driver driver(options);
    if (below(rarityOfEarlyDeaths, random) == 0)
        doom(random);
    driver.launchAndLoad();
    lives.testament.takeOver(driver);

    Monkey monkey(driver, options.seed);
    bool isInBattle = false;
    playUntil(driver.frameCount() + below(mostFramesOfALife, random), driver, monkey, lives.testament, isInBattle);
    lives.inBattle.write(isInBattle ? "1" : "0");
    doom(random);
    playUntil(driver.frameCount() + framesOfGrace, driver, monkey, lives.testament, isInBattle);
    return std::raise(SIGKILL);
}

int startOnceMore(const Options& options, Testament& testament)
{
    Driver driver(options);
    driver.launchAndLoad();
    testament.takeOver(driver);
    return EXIT_SUCCESS;
}

std::string killAtRandom(int kills, const Options& givenOptions)
{
    const StagedSave save(givenOptions);
    Options options = save.options();
    Lives lives;
    std::mt19937 seeds(options.seed);
    int inSaves = 0;
    int inBattles = 0;
    for (int life = 1; life <= kills; ++life)
    {
        options.seed = seeds();
        const int end = ChildProcess([&] { return liveAndBeKilled(options, lives); }).wait();
        if (end != -SIGKILL)
            throw Failure("game " + std::to_string(life) + " ended by itself, with " + std::to_string(end));
        inSaves += disk::hasUnfinishedSave(options.dataFolder);
        inBattles += lives.inBattle.read() == "1";
    }
    if (ChildProcess([&] { return startOnceMore(options, lives.testament); }).wait() != EXIT_SUCCESS)
        throw Failure("the game did not start soundly after the last kill");

    return std::to_string(kills) + " kills survived, " + std::to_string(inBattles) + " in a battle and " +
           std::to_string(inSaves) + " with a save half written";
}

/// What a rehearsal of an action passes on: the holdings before and after it, and how many writes it made.
struct Rehearsal
{
    SharedText before;
    SharedText after;
    SharedText writes;
};

void copySave(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// Plays up to the action and saves all, so that whatever is written next is the action's own.
void prepare(Driver& driver, const Action& action)
{
    driver.launchAndLoad();
    action.prepare(driver);
    QVLib::cSingleton<cGameSystem>::Instance()->Save();
    driver.expectNoProblems();
}

void rehearse(const Options& options, const Action& action, Rehearsal& rehearsal)
{
    Driver driver(options);
    prepare(driver, action);
    rehearsal.before.write(Holdings::ofThisGame().text());
    disk::countWrites();
    action.perform(driver);
    QVLib::cSingleton<cGameSystem>::Instance()->Save();
    rehearsal.writes.write(std::to_string(disk::writesCounted()));
    rehearsal.after.write(Holdings::ofThisGame().text());
    driver.expectNoProblems();
}

int performAndBeKilled(const Options& options, const Action& action, int writes, SharedText& before)
{
    Driver driver(options);
    prepare(driver, action);
    before.write(Holdings::ofThisGame().text());
    disk::killAfterWrites(writes);
    action.perform(driver);
    QVLib::cSingleton<cGameSystem>::Instance()->Save();
    return livedThrough;
}

/// In a game just started on the save that a kill left.
void expectOneOf(const Options& options, const Holdings& before, const Holdings& after)
{
    Driver driver(options);
    driver.launchAndLoad();
    if (!disk::isSaveIntact(driver.dataFolder()))
        throw Failure("the save fails its integrity check");
    expectSoundRecords();
    const Holdings holdings = Holdings::ofThisGame();
    holdings.expectBeforeOrAfter(before, after);
    holdings.expectLedgersBalancedSince(before);
}

/// Runs a body in a child process and tells what went wrong in it; empty when nothing did.
std::string failureOf(const std::function<void()>& body)
{
    SharedText failure;
    const int end = ChildProcess([&] {
                        try
                        {
                            body();
                            return EXIT_SUCCESS;
                        }
                        catch (const std::exception& error)
                        {
                            failure.write(error.what());
                            return EXIT_FAILURE;
                        }
                    }).wait();
    return end == EXIT_SUCCESS ? "" : failure.read().empty() ? "it ended with " + std::to_string(end) : failure.read();
}

/// The holdings before and after an action, played through once on a copy of the save.
std::pair<Holdings, Holdings> rehearse(const Action& action, const std::filesystem::path& save, Options options,
                                       int& writes)
{
    Rehearsal rehearsal;
    copySave(save, options.dataFolder);
    if (const std::string failure = failureOf([&] { rehearse(options, action, rehearsal); }); !failure.empty())
        throw Failure("the " + action.name + " could not be played through: " + failure);
    const Holdings before = Holdings::fromText(rehearsal.before.read());
    const Holdings after = Holdings::fromText(rehearsal.after.read());
    if (after == before)
        throw Failure("the " + action.name + " changed nothing");
    const std::string failure = failureOf([&] {
        Driver driver(options);
        driver.launchAndLoad();
        if (Holdings::ofThisGame() != after)
            throw Failure("what was saved reads back otherwise");
    });
    if (!failure.empty())
        throw Failure("after the " + action.name + " played through, " + failure);
    writes = std::stoi(rehearsal.writes.read());
    return {before, after};
}

/// Kills the action before its write of the given index, and starts the game on what that left.
std::string killBeforeWrite(const Action& action, const std::filesystem::path& save, Options options, int write,
                            const Holdings& after)
{
    copySave(save, options.dataFolder);
    SharedText before;
    const int end = ChildProcess([&] { return performAndBeKilled(options, action, write, before); }).wait();
    if (end != -SIGKILL)
        return end == livedThrough ? "the game lived through it" : "the game failed before it";
    return failureOf([&] { expectOneOf(options, Holdings::fromText(before.read()), after); });
}

/// Writes that ended alike, as "5-9, 12: what happened".
std::vector<std::string> summarise(const std::vector<std::string>& failures)
{
    std::vector<std::string> lines;
    std::map<std::string, std::string> writesByFailure;
    for (std::size_t write = 0; write < failures.size(); ++write)
    {
        if (failures[write].empty())
            continue;
        std::string& writes = writesByFailure[failures[write]];
        const bool continues = write > 0 && failures[write - 1] == failures[write];
        if (!continues)
            writes += (writes.empty() ? "" : ", ") + std::to_string(write + 1);
        else if (write + 1 == failures.size() || failures[write + 1] != failures[write])
            writes += "-" + std::to_string(write + 1);
    }
    for (const auto& [failure, writes] : writesByFailure)
        lines.push_back("killed before write " + writes + ": " + failure);
    return lines;
}

/// The writes to kill before: every one, or so many spread evenly over them.
std::vector<int> chooseWrites(int writes, std::optional<int> kills)
{
    std::vector<int> chosen;
    for (int write = 0; write < writes; ++write)
    {
        if (!kills || (write * *kills) / writes != ((write + 1) * *kills) / writes)
            chosen.push_back(write);
    }
    return chosen;
}

/// Kills the action before each of the writes that it makes, or some, and after each kill starts the game on what it
/// left.
std::string killAtEachWrite(const Action& action, std::optional<int> kills, int jobs, const Options& givenOptions)
{
    const StagedSave staged(givenOptions, action.level);
    const ScratchFolder work;
    Options options = staged.options();
    options.dataFolder = work.path() / "rehearsal";
    int writes = 0;
    const Holdings after = rehearse(action, staged.options().dataFolder, options, writes).second;

    const std::vector<int> chosen = chooseWrites(writes, kills);
    std::vector<SharedText> failures(writes);
    for (std::size_t first = 0; first < chosen.size(); first += jobs)
    {
        std::vector<std::unique_ptr<ChildProcess>> running;
        for (std::size_t index = first; index < std::min(chosen.size(), first + jobs); ++index)
        {
            const int write = chosen[index];
            options.dataFolder = work.path() / std::to_string(write);
            running.push_back(std::make_unique<ChildProcess>([&, options, write] {
                failures[write].write(killBeforeWrite(action, staged.options().dataFolder, options, write, after));
                return EXIT_SUCCESS;
            }));
        }
        for (const auto& child : running)
            child->wait();
    }
    std::vector<std::string> found;
    for (const SharedText& failure : failures)
        found.push_back(failure.read());
    if (const std::vector<std::string> lines = summarise(found); !lines.empty())
        throw Failure("a " + action.name + " of " + std::to_string(writes) +
                      " writes did not survive every kill:" + listOf(lines));
    return "a " + action.name + " survived a kill before " +
           (kills ? std::to_string(chosen.size()) + " of its " : "each of its ") + std::to_string(writes) + " writes";
}

std::string runCrash(shell::Arguments& arguments, const Options& options)
{
    const std::optional<std::string> kills = arguments.takeOption("--kills");
    const std::optional<std::string> action = arguments.takeOption("--action");
    const int jobs = std::max(1, shell::parseInteger(arguments.takeOption("--jobs").value_or("1")));
    arguments.finish();
    if (!action)
        return killAtRandom(shell::parseInteger(kills.value_or("100")), options);
    return killAtEachWrite(actionNamed(*action),
                           kills ? std::optional(std::max(1, shell::parseInteger(*kills))) : std::nullopt, jobs,
                           options);
}

const RegisteredCommand crash("crash",
                              {"[--kills N] [--action purchase|gift|hire|battle [--jobs J]]",
                               "kills a game played at random, or an action before each of its writes, and checks what "
                               "its save kept",
                               runCrash});

}

}
