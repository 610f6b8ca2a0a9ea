/*
 * Prepares a data folder whose save stands before a chosen level, so that a game can start midway.
 * The save is made by a game launched in a child process, which keeps the singletons it changes
 * out of this one.
 */
#include "Tools/Playtest/Stress/StagedSave.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Driver/Company.h"

namespace playtest
{

namespace
{

constexpr unsigned levelCount = 9;
constexpr unsigned lastLevelWithLessons = 3;
/// The flow script teaches only a player who has seen the story.
constexpr char storyTag[] = "Story";

void clearLevelsBefore(unsigned level)
{
    for (unsigned cleared = 0; cleared < level; ++cleared)
        QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(cleared)->Clear();
    FindGameInfo()->SetTeamLevel(static_cast<int>(level));
}

int writeSave(const Options& options, unsigned level)
{
    Driver driver(options);
    driver.launchAndLoad();
    if (level <= lastLevelWithLessons)
        QVLib::cSingleton<cFlowManager>::Instance()->MarkTag(storyTag);
    company::fill();
    clearLevelsBefore(level);
    cData::Instance()->SaveEverything();
    driver.expectNoProblems();
    return EXIT_SUCCESS;
}

}

// A seed of 22 gives 22 % 9 = level 4: levels 0 to 3 are cleared and the story is not marked.
StagedSave::StagedSave(const Options& options) : StagedSave(options, options.seed % levelCount) {}

StagedSave::StagedSave(const Options& options, unsigned level) : _options(options)
{
    // A folder that the caller names is used as it is, and the level is ignored.
    if (!_options.dataFolder.empty())
        return;
    _options.dataFolder = _scratchFolder.path();
    // Level 0 needs no save: the scratch folder stays as it was made.
    if (level > 0 && ChildProcess([&] { return writeSave(_options, level); }).wait() != EXIT_SUCCESS)
        throw Failure("cannot make a save before level " + std::to_string(level));
}

}
