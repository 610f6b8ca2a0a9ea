#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Monkey.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"

#include <csignal>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace playtest
{

namespace
{

constexpr char witnessTag[] = "playtest_witness";
constexpr int mostFramesOfALife = 900;
/// A game that has not saved for so long after it was doomed is killed where it stands.
constexpr int framesOfGrace = 600;
constexpr int mostWritesBeforeAKill = 30;
constexpr int mostMicrosecondsBeforeAKill = 20'000;
/// One life in so many ends while the game is still starting.
constexpr int rarityOfEarlyDeaths = 8;

/// What a game leaves to the next, in memory that outlives its process.
struct Testament
{
    /// The count of a flow tag that rises with every deed, and so dates each full save.
    int witness = 0;
    int teamLevel = 0;
    bool wasInBattle = false;
};

Testament& makeTestament()
{
    void* memory = mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Failure("cannot share memory with the game");
    return *new (memory) Testament;
}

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

int teamLevel()
{
    return QVLib::cSingleton<cGameInfoManager>::Instance()->GetTeamLevel();
}

void startAndExpectNoLoss(Driver& driver, const Testament& testament)
{
    driver.launchAndLoad();
    driver.expectNoProblems();
    if (!disk::isSaveIntact(driver.dataFolder()))
        throw Failure("the save fails its integrity check");
    expectSoundRecords();

    const auto witness = QVLib::cSingleton<cFlowManager>::Instance()->FindFlow(witnessTag);
    if ((witness ? witness->GetCount() : 0) < testament.witness || teamLevel() < testament.teamLevel)
        throw Failure("a save that had been committed is lost");
}

void playUntil(int frame, Driver& driver, Monkey& monkey, Testament& testament)
{
    const auto flows = QVLib::cSingleton<cFlowManager>::Instance();
    if (!flows->FindFlow(witnessTag))
        flows->MarkTag(witnessTag);
    const auto witness = flows->FindFlow(witnessTag);

    while (driver.frameCount() < frame)
    {
        const int levelBefore = teamLevel();
        witness->MarkTag();
        monkey.act();
        testament.wasInBattle = runningBattle() != nullptr;
        if (!witness->GetRow()->IsDirty())
        {
            testament.witness = witness->GetCount();
            testament.teamLevel = levelBefore;
        }
    }
}

int liveAndBeKilled(const Options& options, Testament& testament)
{
    std::mt19937 random(options.seed);
    testament.wasInBattle = false;
    Driver driver(options);
    if (below(rarityOfEarlyDeaths, random) == 0)
        doom(random);
    startAndExpectNoLoss(driver, testament);

    Monkey monkey(driver, options.seed);
    playUntil(driver.frameCount() + below(mostFramesOfALife, random), driver, monkey, testament);
    doom(random);
    playUntil(driver.frameCount() + framesOfGrace, driver, monkey, testament);
    return std::raise(SIGKILL);
}

int startOnceMore(const Options& options, const Testament& testament)
{
    Driver driver(options);
    startAndExpectNoLoss(driver, testament);
    return EXIT_SUCCESS;
}

std::string runCrash(shell::Arguments& arguments, const Options& givenOptions)
{
    const int kills = shell::parseInteger(arguments.takeOption("--kills").value_or("100"));
    arguments.finish();

    const StagedSave save(givenOptions);
    Options options = save.options();
    Testament& testament = makeTestament();
    std::mt19937 seeds(options.seed);
    int inSaves = 0;
    int inBattles = 0;
    for (int life = 1; life <= kills; ++life)
    {
        options.seed = seeds();
        const int end = ChildProcess([&] { return liveAndBeKilled(options, testament); }).wait();
        if (end != -SIGKILL)
            throw Failure("game " + std::to_string(life) + " ended by itself, with " + std::to_string(end));
        inSaves += disk::hasUnfinishedSave(options.dataFolder);
        inBattles += testament.wasInBattle;
    }
    if (ChildProcess([&] { return startOnceMore(options, testament); }).wait() != EXIT_SUCCESS)
        throw Failure("the game did not start soundly after the last kill");

    return std::to_string(kills) + " kills survived, " + std::to_string(inBattles) + " in a battle and " +
           std::to_string(inSaves) + " with a save half written";
}

const RegisteredCommand crash("crash",
                              {"[--kills N]", "kills and restarts a game that is played at random, and checks its save",
                               runCrash});

}

}
