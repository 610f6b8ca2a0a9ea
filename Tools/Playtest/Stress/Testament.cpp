/*
 * Hands one game's holdings to the next as text, so that each loaded save is checked against its
 * predecessor's before the records restart.
 */
#include "Tools/Playtest/Stress/Testament.h"

#include "Classes/Data/Data.h"
#include "Tools/Playtest/Driver/Driver.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Referee.h"

namespace playtest
{

void Testament::takeOver(Driver& driver)
{
    driver.expectNoProblems();
    if (!disk::isSaveIntact(driver.dataFolder()))
        throw Failure("the save fails its integrity check");
    expectSoundRecords();

    const Holdings holdings = Holdings::ofThisGame();
    // Empty only before the first takeover, when there is nothing to compare with.
    if (const std::string committed = _committed.read(); !committed.empty())
    {
        holdings.expectNoLossSince(Holdings::fromText(committed));
        holdings.expectLedgersBalancedSince(Holdings::fromText(_start.read()));
    }
    // Overwrites what the checks above read, so it must follow them.
    _start.write(holdings.text());
    _committed.write(holdings.text());
}

void Testament::witness(const std::function<void()>& deed)
{
    deed();
    // With anything unsaved, the older record stands, as the next game may load without this deed.
    if (cData::Instance()->IsAllSaved())
        _committed.write(Holdings::ofThisGame().text());
}

}
