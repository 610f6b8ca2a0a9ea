/*
 * Fights the same battle over and over in one process and fails if the heap grows by more than a
 * fixed allowance per battle. A few unmeasured battles come first, then heap and resident memory
 * are read before and after the measured ones. The heap's growth alone decides; the resident
 * figure is just reported.
 */
#include "Tools/Playtest/Campaign/CampaignPlayer.h"
#include "Tools/Playtest/Command.h"
#include "Tools/Playtest/Stress/StagedSave.h"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

/// Null unless AddressSanitizer has replaced the C library's allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace playtest
{

namespace
{

constexpr long kibibyte = 1024;
/// A mebibyte in three hundred battles.
constexpr long mostGrowthInABattle = kibibyte * kibibyte / 300;
constexpr unsigned battlefield = 1;
constexpr int warmingBattles = 2;
/// A company that has come this far wins there quickly.
constexpr unsigned companyLevel = 8;

long allocatedBytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long>(__sanitizer_get_current_allocated_bytes());
    // uordblks counts the bytes in use inside the heap, and hblkhd the large blocks that malloc
    // maps separately, which the first figure leaves out.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

long residentBytes()
{
    // The first two fields of statm are the total and the resident size, both in pages.
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void playBattle(CampaignPlayer& player)
{
    player.enter(battlefield);
    fight(player.hands());
    player.advanceTo(companyLevel);
}

std::string runMemory(shell::Arguments& arguments, const Options& options)
{
    const int battles = shell::parseInteger(arguments.takeOption("--battles").value_or("50"));
    arguments.finish();

    // Declared before the driver, so that the staged save is destroyed after it.
    const StagedSave save(options, companyLevel);
    Driver driver(save.options());
    driver.launchAndLoad();
    CampaignPlayer player(driver);
    player.advanceTo(companyLevel);
    // The first battles fill the caches that last for the whole run: the first alone leaves some to the second.
    for (int battle = 0; battle < warmingBattles; ++battle)
        playBattle(player);

    const long allocatedBefore = allocatedBytes();
    const long residentBefore = residentBytes();
    for (int battle = 0; battle < battles; ++battle)
        playBattle(player);
    // Taken before the report's strings are built, so that they do not count as growth.
    const long growth = allocatedBytes() - allocatedBefore;

    const std::string figure = std::to_string(battles) + " battles grew the heap by " +
                               std::to_string(growth / kibibyte) + " KiB and the resident memory by " +
                               std::to_string((residentBytes() - residentBefore) / kibibyte) + " KiB";
    // The allowance is 1048576 / 300 = 3495 bytes a battle, so the default 50 battles may keep
    // 174750 bytes, about 170 KiB.
    if (growth > battles * mostGrowthInABattle)
        throw Failure(figure);
    return figure;
}

const RegisteredCommand memory("memory", {"[--battles N]",
                                          "fights battle after battle and measures what memory they keep", runMemory});

}

}
