/*
 * Plays the campaign level by level and prints a table row for each level record as it arrives,
 * while the same callback adds up the totals for the closing figure. The game must be loaded
 * before the last level can be asked for, and the observer is set before that, so that it can hear
 * of the earliest screens too.
 */
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Tools/Playtest/Campaign/CampaignPlayer.h"
#include "Tools/Playtest/Command.h"

#include <cstdio>

namespace playtest
{

namespace
{

void print(const LevelRecord& record)
{
    const auto purse = QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    std::printf("%5u %9d %6d %7d %7d %8d %6lld\n", record.level, record.attempts, record.win.turns, record.win.rounds,
                record.fallen, record.replays, static_cast<long long>(purse->GetCoin()));
    std::fflush(stdout);
}

Hands::Observer photographer(Driver& driver, const std::filesystem::path& folder)
{
    // Starting at four digits keeps file names in the order of the screens when sorted by name, up
    // to 9999.
    constexpr int firstNumber = 1000;
    std::filesystem::create_directories(folder);
    return [&driver, folder, number = firstNumber](std::string_view screen) mutable {
        driver.savePicture(folder / (std::to_string(number++) + '-' + std::string(screen) + ".png"));
    };
}

std::string runCampaign(shell::Arguments& arguments, const Options& options)
{
    const std::optional<std::string> until = arguments.takeOption("--until");
    const std::optional<std::string> pictures = arguments.takeOption("--pictures");
    arguments.finish();

    Driver driver(options);
    CampaignPlayer player(driver);
    if (pictures)
        player.hands().setObserver(photographer(driver, *pictures));
    driver.launchAndLoad();

    const unsigned end = QVLib::cSingleton<cLevelManager>::Instance()->GetLastLevelID() + 1;
    // The stop itself is not played, so `end` lies one past the last level: with 50 levels,
    // `--until 60` is cut to 51.
    const unsigned stop = until ? std::min<unsigned>(shell::parseInteger(*until), end) : end;
    int levels = 0;
    int attempts = 0;
    std::puts("level  attempts  turns  rounds  fallen  replays  coins");
    player.advanceTo(stop, [&](const LevelRecord& record) {
        print(record);
        ++levels;
        attempts += record.attempts;
    });

    driver.expectNoProblems();
    // Only a run through the last level can be held to this.
    if (stop == end && !player.hands().hasSeen("cGameOverUI"))
        throw Failure("the game-over screen was never shown");
    return std::to_string(levels) + " levels cleared in " + std::to_string(attempts) + " attempts";
}

const RegisteredCommand campaign("campaign",
                                 {"[--until LEVEL] [--pictures DIR]",
                                  "plays the game to its end by taps, with earned coins only", runCampaign});

}

}
