#include "Tools/Playtest/Stress/Testament.h"

#include "Classes/Data/FlowManager.h"
#include "Tools/Playtest/Driver/Driver.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Referee.h"

namespace playtest
{

namespace
{

constexpr char witnessTag[] = "playtest_witness";

std::shared_ptr<cFlow> witnessFlow()
{
    const auto flows = QVLib::cSingleton<cFlowManager>::Instance();
    if (!flows->FindFlow(witnessTag))
        flows->MarkTag(witnessTag);
    return flows->FindFlow(witnessTag);
}

}

void Testament::takeOver(Driver& driver)
{
    driver.expectNoProblems();
    if (!disk::isSaveIntact(driver.dataFolder()))
        throw Failure("the save fails its integrity check");
    expectSoundRecords();

    const Holdings holdings = Holdings::ofThisGame();
    if (const std::string committed = _committed.read(); !committed.empty())
    {
        holdings.expectNoLossSince(Holdings::fromText(committed));
        holdings.expectLedgersBalancedSince(Holdings::fromText(_start.read()));
    }
    const auto flow = QVLib::cSingleton<cFlowManager>::Instance()->FindFlow(witnessTag);
    if (const std::string count = _witnessCount.read();
        !count.empty() && (flow ? flow->GetCount() : 0) < std::stoi(count))
        throw Failure("a save that had been committed is lost");
    _start.write(holdings.text());
    _committed.write(holdings.text());
}

void Testament::witness(const std::function<void()>& deed)
{
    const auto flow = witnessFlow();
    flow->MarkTag();
    const Holdings before = Holdings::ofThisGame();
    const int countBefore = flow->GetCount();
    deed();
    if (!flow->GetRow()->IsDirty())
    {
        _committed.write(before.text());
        _witnessCount.write(std::to_string(countBefore));
    }
}

}
