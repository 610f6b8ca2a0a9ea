#include "Tools/Playtest/Stress/Monkey.h"

#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"

#include <iostream>

namespace playtest
{

namespace
{

std::string runMonkey(shell::Arguments& arguments, const Options& options)
{
    const int frames = shell::parseInteger(arguments.takeOption("--frames").value_or("50000"));
    const std::optional<std::string> picture = arguments.takeOption("--picture");
    const bool tells = arguments.takeFlag("--tell");
    arguments.finish();

    const StagedSave save(options);
    Driver driver(save.options());
    driver.launchAndLoad();
    Monkey monkey(driver, options.seed);
    Referee referee(driver);
    try
    {
        while (driver.frameCount() < frames)
        {
            monkey.act();
            if (tells)
                std::cout << driver.frameCount() << ' ' << monkey.lastDeed() << std::endl;
            referee.inspect();
        }
    }
    catch (const Failure& failure)
    {
        if (picture)
            driver.savePicture(*picture);
        throw Failure("at frame " + std::to_string(driver.frameCount()) + ", " + failure.what());
    }
    return std::to_string(frames) + " frames survived, " + std::to_string(monkey.countButtonsPressed()) +
           " kinds of button pressed";
}

const RegisteredCommand monkey("monkey",
                               {"[--frames M] [--tell] [--picture FILE.png]",
                                "plays at random, from a point of the campaign that the seed chooses", runMonkey});

}

}
