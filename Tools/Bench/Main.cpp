#include "Tools/Playtest/Driver/Driver.h"

#include <benchmark/benchmark.h>

int main(int argumentCount, char** arguments)
{
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return 1;

    playtest::Driver game;
    game.launchAndLoad();
    game.clearScene();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
