#include "Tools/Playtest/Stress/Monkey.h"

#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Referee.h"
#include "Tools/Playtest/Stress/StagedSave.h"

#include <iostream>

namespace playtest
{

namespace
{

void fillDiskNowAndThen(int frame)
{
    constexpr int framesOfASpell = 300;
    constexpr int spellsInACycle = 3;
    if (frame / framesOfASpell % spellsInACycle == spellsInACycle - 1)
        disk::leaveRoomFor(0);
    else
        disk::makeRoom();
}

std::string runMonkey(shell::Arguments& arguments, const Options& options)
{
    const int frames = shell::parseInteger(arguments.takeOption("--frames").value_or("50000"));
    const std::optional<std::string> picture = arguments.takeOption("--picture");
    const bool tells = arguments.takeFlag("--tell");
    const bool fillsDisk = arguments.takeFlag("--full-disk");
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
            if (fillsDisk)
                fillDiskNowAndThen(driver.frameCount());
            monkey.act();
            if (tells)
                std::cout << driver.frameCount() << ' ' << monkey.lastDeed() << std::endl;
            // Whatever cannot be written is logged as a problem.
            if (fillsDisk)
                driver.takeProblems();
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
                               {"[--frames M] [--full-disk] [--tell] [--picture FILE.png]",
                                "plays at random, from a point of the campaign that the seed chooses", runMonkey});

}

}
