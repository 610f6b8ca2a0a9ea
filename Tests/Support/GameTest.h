#pragma once

#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Playtest/Driver/Driver.h"

#include <gtest/gtest.h>

namespace screen = playtest::screen;

/// Plays the real game on a data folder of its own. The test fails if the game has problems that it does not take.
/// A test either starts one game in its own process or runs several in child processes, never both.
class cGameTest : public testing::Test
{
protected:
    using Play = std::function<void(playtest::Driver&)>;

    cGameTest();
    void TearDown() override;

    /// The game, once it has loaded.
    playtest::Driver& StartGame();
    /// The loaded game with an empty scene in the place of its first screen, to show one screen or widget on.
    playtest::Driver& StartOnEmptyScene();
    /// Only the engine and the game's files: no records, texts or states.
    playtest::Driver& StartEngine();
    /// The driver, which is made on first use and has started nothing by itself.
    playtest::Driver& Game();

    /// Loads the game in a child process, plays it and ends it. What the function changes in memory stays in the child.
    void RunGame(const Play& play);
    /// The same, but the process is killed as soon as the function returns.
    void RunGameAndKill(const Play& play);

    cTemporaryFolder _DataFolder;
    /// To be changed before a game starts.
    playtest::Options _Options;

private:
    int RunInChild(const Play& play, const std::function<void()>& end);

    std::unique_ptr<playtest::Driver> _Driver;
};
