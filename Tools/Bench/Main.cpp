/*
 * Hands over to a single launch when given the launch option and a folder, or else loads the game
 * once and runs the benchmarks against that one instance.
 */
#include "Tools/Bench/Launch.h"
#include "Tools/Playtest/Driver/Driver.h"

#include <benchmark/benchmark.h>

int main(int argumentCount, char** arguments)
{
    if (argumentCount == 3 && std::string_view(arguments[1]) == launchOption)
        return runLaunch(arguments[2]);
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return 1;

    playtest::Driver game;
    game.launchAndLoad();
    game.clearScene();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
