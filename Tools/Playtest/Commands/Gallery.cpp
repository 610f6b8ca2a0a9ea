/*
 * Takes each chosen gallery picture in a child process with a game of its own, so no picture
 * depends on the state that another left. The child's exit status is all that the loop judges by:
 * a failed picture is reported and counted, and the rest are still taken before the command fails
 * as a whole.
 */
#include "Tools/Playtest/Gallery.h"

#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Driver/ChildProcess.h"

#include <iostream>

namespace playtest
{

namespace
{

// Long enough for a tap's ripple to fade and a screen to finish its entrance.
constexpr float settlingSeconds = 0.6f;

int photograph(const std::function<void(Driver&)>& stage, const Options& options, const std::filesystem::path& file)
{
    Driver driver(options);
    driver.launchAndLoad();
    try
    {
        stage(driver);
    }
    catch (const Failure&)
    {
        // What was on screen instead is the best clue.
        driver.savePicture(file);
        // Thrown on after the picture is saved, so that the entry still counts as failed.
        throw;
    }
    driver.wait(settlingSeconds);
    driver.savePicture(file);
    // Checked after saving, so a game with problems still leaves its picture to look at.
    driver.expectNoProblems();
    return EXIT_SUCCESS;
}

std::string runGallery(shell::Arguments& arguments, const Options& options)
{
    const std::string only = arguments.takeOption("--only").value_or("");
    const std::filesystem::path folder = arguments.takeWord("the folder");
    arguments.finish();

    int taken = 0;
    int failed = 0;
    for (const auto& entry : GalleryEntry::all())
    {
        if (!entry.first.starts_with(only))
            continue;
        const std::filesystem::path file = folder / (entry.first + ".png");
        const int result = ChildProcess([&] { return photograph(entry.second, options, file); }).wait();
        std::cout << (result == EXIT_SUCCESS ? "ok     " : "FAILED ") << file.string() << '\n';
        ++taken;
        // Failed pictures count as taken too, which makes `taken` the total in the message below.
        failed += result != EXIT_SUCCESS;
    }
    if (taken == 0)
        throw Failure("no picture's name begins with " + only);
    if (failed > 0)
        throw Failure(std::to_string(failed) + " of " + std::to_string(taken) + " pictures failed");
    return std::to_string(taken) + " pictures";
}

const RegisteredCommand gallery("gallery", {"DIR [--only NAME]",
                                            "saves a picture of every screen, or of those whose names begin with NAME",
                                            runGallery});

}

}
