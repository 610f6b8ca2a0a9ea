/*
 * Runs the game through one driver, either in the test's own process or inside child processes.
 * Every way of starting goes through Game(), which makes the driver on first use. A child makes
 * its own, so the parent keeps none and can run one child after another on the same data folder.
 */
#include "Tests/Support/GameTest.h"

#include "Tools/Playtest/Driver/ChildProcess.h"

#include <csignal>

cGameTest::cGameTest()
{
    _Options.dataFolder = _DataFolder.GetPath();
}

void cGameTest::TearDown()
{
    // A test that played only in children has no driver here; each child checks its own problems
    // before it ends.
    if (!_Driver)
        return;
    for (const std::string& problem : _Driver->takeProblems())
        ADD_FAILURE() << problem;
}

playtest::Driver& cGameTest::StartGame()
{
    Game().launchAndLoad();
    return Game();
}

playtest::Driver& cGameTest::StartOnEmptyScene()
{
    StartGame().clearScene();
    return Game();
}

playtest::Driver& cGameTest::StartEngine()
{
    Game().startEngine();
    return Game();
}

playtest::Driver& cGameTest::Game()
{
    if (!_Driver)
        _Driver = std::make_unique<playtest::Driver>(_Options);
    return *_Driver;
}

void cGameTest::RunGame(const Play& play)
{
    EXPECT_EQ(RunInChild(play, [this] { _Driver.reset(); }), EXIT_SUCCESS) << "the game's run failed";
}

void cGameTest::RunGameAndKill(const Play& play)
{
    // A child ended by a signal reports the negative signal number. A failed play returns before
    // the kill and gives EXIT_FAILURE, so the two can be told apart.
    EXPECT_EQ(RunInChild(play, playtest::killThisProcess), -SIGKILL) << "the game's run failed";
}

int cGameTest::RunInChild(const Play& play, const std::function<void()>& end)
{
    if (_Driver)
        throw playtest::Failure("a process that runs the game itself cannot run it in a child too");
    playtest::ChildProcess child([&] {
        play(StartGame());
        Game().expectNoProblems();
        if (HasFailure())
            return EXIT_FAILURE;
        end();
        return EXIT_SUCCESS;
    });
    return child.wait();
}
