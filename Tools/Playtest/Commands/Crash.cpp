#include "Classes/Data/Data.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Stress/Actions.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Monkey.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"
#include "Tools/Playtest/Stress/Testament.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace playtest
{

namespace
{

constexpr int mostFramesOfALife = 900;
/// A game that has not saved for so long after it was doomed is killed where it stands.
constexpr int framesOfGrace = 600;
constexpr int mostChangesBeforeAKill = 30;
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
        return disk::killBeforeChange(below(mostChangesBeforeAKill, random));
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

/// What a rehearsal of an action passes on: the holdings before and after it, and how many changes it made to the
/// files.
struct Rehearsal
{
    SharedText before;
    SharedText after;
    SharedText changes;
    /// Whether the action showed its gains before it was over.
    SharedText shown;
};

/// The save as it stands when the action has shown its gains.
constexpr char shownState[] = "shown";

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

std::filesystem::path journalOf(const std::filesystem::path& save)
{
    return save.string() + "-journal";
}

/// The save file and its journal as they stand, in a data folder of their own.
/// The purchases that the sandbox store keeps in the data folder, to hand on at the next start, when the store is told
/// to answer again after a kill: a game started on a kill's save reads them back with it.
const std::filesystem::path storeFile = "SandboxPurchases.txt";

void keepSave(const std::filesystem::path& dataFolder, const std::filesystem::path& copy)
{
    const std::filesystem::path save = disk::saveFile(dataFolder);
    const std::filesystem::path kept = disk::saveFile(copy);
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::copy_file(save, kept, std::filesystem::copy_options::overwrite_existing);
    if (exists(journalOf(save)))
        std::filesystem::copy_file(journalOf(save), journalOf(kept), std::filesystem::copy_options::overwrite_existing);
    if (exists(dataFolder / storeFile))
        std::filesystem::copy_file(dataFolder / storeFile, copy / storeFile,
                                   std::filesystem::copy_options::overwrite_existing);
}

void saveAll()
{
    company::saveWhatWaits();
}

/// Plays up to the action and saves all, so that whatever is written next is the action's own.
void prepare(Driver& driver, const Action& action)
{
    driver.launchAndLoad();
    action.prepare(driver);
    saveAll();
    driver.expectNoProblems();
}

/// Plays the action through, and keeps the save as a kill before each of its changes would leave it, and as it stands
/// at the end.
void rehearse(const Options& options, const Action& action, const std::filesystem::path& states, Rehearsal& rehearsal)
{
    Driver driver(options);
    prepare(driver, action);
    rehearsal.before.write(Holdings::ofThisGame().text());
    int changes = 0;
    disk::watchChanges([&](int change) {
        keepSave(options.dataFolder, states / std::to_string(change));
        changes = change + 1;
    });
    action.perform(driver, [&] {
        keepSave(options.dataFolder, states / shownState);
        rehearsal.shown.write("1");
    });
    saveAll();
    disk::watchChanges(nullptr);
    keepSave(options.dataFolder, states / std::to_string(changes));
    rehearsal.changes.write(std::to_string(changes));
    rehearsal.after.write(Holdings::ofThisGame().text());
    driver.expectNoProblems();
}

int performAndBeKilled(const Options& options, const Action& action, int change)
{
    Driver driver(options);
    prepare(driver, action);
    disk::killBeforeChange(change);
    action.perform(driver, [] {});
    saveAll();
    return livedThrough;
}

int performAndBeKilledOnceShown(const Options& options, const Action& action)
{
    Driver driver(options);
    prepare(driver, action);
    action.perform(driver, [] { std::raise(SIGKILL); });
    return livedThrough;
}

/// A data folder of its own, beside the killed one, that holds the prepared files with the save that the kill left.
Options onTheSaveLeftIn(const std::filesystem::path& killed, const std::filesystem::path& prepared, Options options)
{
    options.dataFolder = killed.string() + "-game";
    copyFolder(prepared, options.dataFolder);
    const std::filesystem::path save = disk::saveFile(killed);
    for (const std::filesystem::path& left : {save, journalOf(save), killed / storeFile})
    {
        std::filesystem::remove(options.dataFolder / relative(left, killed));
        if (exists(left))
            std::filesystem::copy_file(left, options.dataFolder / relative(left, killed));
    }
    return options;
}

/// Starts the game on the save that a kill left once the action had shown its gains: it must hold them all.
void expectGainsAfterRestart(const std::filesystem::path& prepared, const std::filesystem::path& killed,
                             const Options& options, const Holdings& after)
{
    Driver driver(onTheSaveLeftIn(killed, prepared, options));
    driver.launchAndLoad();
    Holdings::ofThisGame().expectAllThatWasShown(after);
}

/// Starts the game on a save that a kill left, which must hold what was there before the action or what it gave, and
/// lets the main menu finish what the action began. Tells how many purchases the store's retry credited.
void expectWholeAfterRestart(const Options& options, const Action& action, const Holdings& before,
                             const Holdings& after, SharedText& retried)
{
    Driver driver(options);
    driver.launchAndLoad();
    expectSoundRecords();
    const Holdings found = Holdings::ofThisGame();
    found.expectBeforeOrAfter(before, after);
    found.expectLedgersBalancedSince(before);
    if (!action.earnsGems)
        found.expectMoneyOfLedgersSince(before);

    std::vector<std::string> errors = settleInMainMenu(driver);
    std::erase_if(errors, [](const std::string& said) { return !said.starts_with("Error: "); });
    if (!errors.empty())
        throw Failure("the main menu failed to finish the action:" + listOf(errors));
    const Holdings settled = Holdings::ofThisGame();
    settled.expectNoLossSince(found);
    settled.expectLedgersBalancedSince(before);
    if (!action.earnsGems)
        settled.expectMoneyOfLedgersSince(before);
    settled.expectPurchasesFinished();
    retried.write(std::to_string(settled.countCreditedSince(found)));
}

/// Runs each task in a child process, so many at a time, and tells what went wrong in each; empty where nothing did.
std::vector<std::string> failuresOf(const std::vector<std::function<void()>>& tasks, int jobs)
{
    std::vector<SharedText> failures(tasks.size());
    for (std::size_t first = 0; first < tasks.size(); first += static_cast<std::size_t>(jobs))
    {
        std::vector<std::pair<std::size_t, std::unique_ptr<ChildProcess>>> running;
        for (std::size_t task = first; task < std::min(tasks.size(), first + static_cast<std::size_t>(jobs)); ++task)
        {
            running.emplace_back(task, std::make_unique<ChildProcess>([&, task] {
                                     try
                                     {
                                         tasks[task]();
                                         return EXIT_SUCCESS;
                                     }
                                     catch (const std::exception& error)
                                     {
                                         failures[task].write(error.what());
                                         return EXIT_FAILURE;
                                     }
                                 }));
        }
        for (auto& [task, child] : running)
        {
            const int end = child->wait();
            if (end != EXIT_SUCCESS && failures[task].read().empty())
                failures[task].write("it ended with " + std::to_string(end));
        }
    }
    std::vector<std::string> found;
    for (const SharedText& failure : failures)
        found.push_back(failure.read());
    return found;
}

/// What the sandbox store keeps in a data folder for the next start, which is part of the state that a kill left.
std::string readStoreFile(const std::filesystem::path& dataFolder)
{
    std::ifstream file(dataFolder / storeFile);
    return std::string(std::istreambuf_iterator<char>(file), {}) + '\n';
}

/// A state of the save that kills left, and the changes before which they struck.
struct State
{
    std::filesystem::path folder;
    std::vector<int> changes;
};

/// By what a game reads back from them, the states of the save that kills left; a save that fails its integrity
/// check is a fault of its change.
class States
{
public:
    void add(const std::filesystem::path& folder, int change) { _found.emplace_back(folder, change); }
    void addFault(int change, const std::string& fault) { _faults.push_back({change, fault}); }

    /// Reads what has been found.
    void read()
    {
        std::vector<std::filesystem::path> saves;
        for (const auto& [folder, change] : _found)
            saves.push_back(disk::saveFile(folder));
        const std::vector<std::optional<disk::Contents>> found = disk::contentsOfEach(saves);
        for (std::size_t index = 0; index < _found.size(); ++index)
        {
            const auto& [folder, change] = _found[index];
            if (!found[index])
            {
                addFault(change, "the save fails its integrity check");
                continue;
            }
            std::string contents = readStoreFile(folder);
            for (const auto& [table, rows] : *found[index])
                contents += table + '\n' + rows;
            State& state = _states[contents];
            if (state.changes.empty())
                state.folder = folder;
            state.changes.push_back(change);
        }
        _found.clear();
    }

    /// Starts the game once on each state, in a folder of its own beside the others that the prepared one fills.
    int check(const std::filesystem::path& prepared, const Options& options, const Action& action,
              const Holdings& before, const Holdings& after, int jobs)
    {
        std::vector<std::function<void()>> tasks;
        std::vector<SharedText> retried(_states.size());
        std::vector<const State*> states;
        for (const auto& [contents, state] : _states)
        {
            const State* checked = &state;
            const std::size_t index = states.size();
            states.push_back(checked);
            tasks.push_back([&, checked, index] {
                expectWholeAfterRestart(onTheSaveLeftIn(checked->folder, prepared, options), action, before, after,
                                        retried[index]);
            });
        }
        const std::vector<std::string> failures = failuresOf(tasks, jobs);
        int retries = 0;
        for (std::size_t index = 0; index < states.size(); ++index)
        {
            for (int change : states[index]->changes)
            {
                if (!failures[index].empty())
                    _faults.push_back({change, failures[index]});
            }
            const std::string count = retried[index].read();
            retries += count.empty() ? 0 : std::stoi(count);
        }
        return retries;
    }

    std::size_t size() const { return _states.size(); }
    /// The purchases, over all the states, that the sandbox store kept to hand on at the next start.
    int countHandedOn() const
    {
        int count = 0;
        for (const auto& [contents, state] : _states)
        {
            std::istringstream kept(readStoreFile(state.folder));
            for (std::string line; std::getline(kept, line);)
                count += line.empty() ? 0 : 1;
        }
        return count;
    }
    /// Changes that ended alike, as "5-9, 12: what happened".
    std::vector<std::string> faults() const
    {
        std::map<std::string, std::vector<int>> changesByFault;
        for (const auto& [change, fault] : _faults)
            changesByFault[fault].push_back(change);
        std::vector<std::string> lines;
        for (auto& [fault, changes] : changesByFault)
        {
            std::ranges::sort(changes);
            changes.erase(std::ranges::unique(changes).begin(), changes.end());
            std::string list;
            for (std::size_t index = 0; index < changes.size(); ++index)
            {
                const bool continues = index > 0 && changes[index - 1] + 1 == changes[index];
                const bool goesOn = index + 1 < changes.size() && changes[index] + 1 == changes[index + 1];
                if (!continues)
                    list += (list.empty() ? "" : ", ") + std::to_string(changes[index]);
                else if (!goesOn)
                    list += "-" + std::to_string(changes[index]);
            }
            lines.push_back("killed before change " + list + ": " + fault);
        }
        return lines;
    }

private:
    std::vector<std::pair<std::filesystem::path, int>> _found;
    std::map<std::string, State> _states;
    std::vector<std::pair<int, std::string>> _faults;
};

/// The changes to kill before: so many spread evenly over them all.
std::vector<int> chooseChanges(int changes, int kills)
{
    std::vector<int> chosen;
    for (int change = 0; change < changes; ++change)
    {
        if ((change * kills) / changes != ((change + 1) * kills) / changes)
            chosen.push_back(change);
    }
    return chosen;
}

/// Plays the action once and keeps the save as a kill before each of its changes would leave it; then kills the game
/// for real before some of them. Starts the game once on each state of the save that this leaves.
std::string killAtEachChange(const Action& action, std::optional<int> kills, int jobs, const Options& givenOptions)
{
    const StagedSave staged(givenOptions, action.level);
    const ScratchFolder work;
    Options options = staged.options();
    options.dataFolder = work.path() / "rehearsal";
    copyFolder(staged.options().dataFolder, options.dataFolder);
    Rehearsal rehearsal;
    const std::filesystem::path kept = work.path() / "kept";
    if (const std::string failure = failuresOf({[&] { rehearse(options, action, kept, rehearsal); }}, 1).front();
        !failure.empty())
        throw Failure("the " + action.name + " could not be played through: " + failure);
    const Holdings before = Holdings::fromText(rehearsal.before.read());
    const Holdings after = Holdings::fromText(rehearsal.after.read());
    if (after == before)
        throw Failure("the " + action.name + " changed nothing");
    const int changes = std::stoi(rehearsal.changes.read());

    States states;
    for (int change = 0; change <= changes; ++change)
        states.add(kept / std::to_string(change), change);
    states.read();
    const std::size_t keptStates = states.size();

    const std::vector<int> chosen = chooseChanges(changes, kills.value_or(changes));
    std::vector<std::function<void()>> killings;
    for (const int change : chosen)
    {
        killings.push_back([&, change, options]() mutable {
            options.dataFolder = work.path() / ("killed-" + std::to_string(change));
            copyFolder(staged.options().dataFolder, options.dataFolder);
            const int end = ChildProcess([&] { return performAndBeKilled(options, action, change); }).wait();
            if (end != -SIGKILL)
                throw Failure(end == livedThrough ? "the game lived through it" : "the game failed before it");
        });
    }
    const std::vector<std::string> killed = failuresOf(killings, jobs);
    for (std::size_t index = 0; index < chosen.size(); ++index)
    {
        if (killed[index].empty())
            states.add(work.path() / ("killed-" + std::to_string(chosen[index])), chosen[index]);
        else
            states.addFault(chosen[index], killed[index]);
    }

    states.read();
    const int retries = states.check(staged.options().dataFolder, options, action, before, after, jobs);
    if (const std::vector<std::string> faults = states.faults(); !faults.empty())
        throw Failure("a " + action.name + " of " + std::to_string(changes) +
                      " changes to the files did not survive every kill:" + listOf(faults));

    // Once the screen has shown the player the gains, a kill, in a save or not, must leave them all.
    const bool showsGains = rehearsal.shown.read() == "1";
    if (showsGains)
    {
        const std::filesystem::path killedThere = work.path() / "killed-shown";
        const std::vector<std::string> shownFaults = failuresOf(
            {[&] { expectGainsAfterRestart(staged.options().dataFolder, kept / shownState, options, after); },
             [&, options]() mutable {
                 options.dataFolder = killedThere;
                 copyFolder(staged.options().dataFolder, options.dataFolder);
                 if (ChildProcess([&] { return performAndBeKilledOnceShown(options, action); }).wait() != -SIGKILL)
                     throw Failure("the game was not killed where it showed the gains");
                 expectGainsAfterRestart(staged.options().dataFolder, killedThere, options, after);
             }},
            jobs);
        for (const std::string& fault : shownFaults)
        {
            if (!fault.empty())
                throw Failure("a " + action.name + " lost what it had shown, when killed there: " + fault);
        }
    }
    // A store that hands a purchase on at the next start finishes it before the main menu could retry it.
    const bool handsOn = givenOptions.storeRepeat == "restart";
    const int handedOn = states.countHandedOn();
    if (action.name == "purchase" && !handsOn && retries == 0)
        throw Failure("no kill left a purchase for the store's retry to credit");
    if (action.name == "purchase" && handsOn && handedOn == 0)
        throw Failure("no kill left a purchase for the store to hand on at the next start");
    return "a " + action.name + " survived a kill before each of its " + std::to_string(changes) +
           " changes to the files, which left " + std::to_string(keptStates) + " states of its save, and " +
           std::to_string(chosen.size()) + " real kills" +
           (showsGains ? ", and kept what it showed when killed there" : "") + "; the store's retry credited " +
           std::to_string(retries) + " purchases" +
           (handsOn ? " and the store handed on " + std::to_string(handedOn) + " at the next start" : "");
}

std::string runCrash(shell::Arguments& arguments, const Options& options)
{
    const std::optional<std::string> kills = arguments.takeOption("--kills");
    const std::optional<std::string> action = arguments.takeOption("--action");
    const int jobs = std::max(1, shell::parseInteger(arguments.takeOption("--jobs").value_or("1")));
    arguments.finish();
    if (!action)
        return killAtRandom(shell::parseInteger(kills.value_or("100")), options);
    return killAtEachChange(actionNamed(*action),
                            kills ? std::optional(std::max(0, shell::parseInteger(*kills))) : std::nullopt, jobs,
                            options);
}

const RegisteredCommand crash("crash",
                              {"[--kills N] [--action purchase|gift|hire|battle [--jobs J]]",
                               "kills a game played at random, or an action before each of its writes and commits, and "
                               "checks what its save kept",
                               runCrash});

}

}
