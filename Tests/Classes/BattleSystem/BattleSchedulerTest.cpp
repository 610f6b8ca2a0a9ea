/*
 * Measures battle speed by running a one-second timer on the battle's scheduler and counting the
 * game frames until it fires. The flag _HasFired links the timer to the tests, so it is cleared
 * before each start.
 */
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Tests/Support/BattleRulesTest.h"

namespace
{

class BattleScheduler : public cBattleRulesTest
{
protected:
    cBattleScheduler& Clock() const { return *_Battle->GetBattleScheduler(); }

    void StartOneSecondTimer()
    {
        _HasFired = false;
        cTimer::Once([this] { _HasFired = true; }, 1, Clock().GetScheduler());
    }

    // Returns the real length of one battle second. At double speed the timer fires after half a
    // second's worth of frames, which gives 0.5.
    double MeasureOneSecond()
    {
        StartOneSecondTimer();
        const int start = Game().frameCount();
        Game().waitUntil([this] { return _HasFired; }, "the timer");
        return static_cast<double>(Game().frameCount() - start) / playtest::framesPerSecond;
    }

    bool _HasFired = false;
};

}

TEST_F(BattleScheduler, CyclesThroughThreeSpeedsAndTheNextBattleKeepsTheChoice)
{
    for (const double seconds : {1.0, 0.5, 0.25, 1.0})
    {
        EXPECT_NEAR(MeasureOneSecond(), seconds, 0.05);
        Clock().ChangeSpeed();
    }
    // The loop changes speed four times, once after its last measurement, so the choice has moved
    // on from 1.0 to 0.5 when the next battle opens.
    OpenBattle();
    EXPECT_NEAR(MeasureOneSecond(), 0.5, 0.05);

    // Index 7 lies beyond the three speeds and falls back to normal speed.
    FindGameInfo()->SetSpeedIndex(7);
    OpenBattle();
    EXPECT_NEAR(MeasureOneSecond(), 1.0, 0.05);
}

TEST_F(BattleScheduler, OneResumeUndoesAnyNumberOfPauses)
{
    StartOneSecondTimer();
    Clock().Pause();
    Clock().Pause();
    Game().wait(2);
    EXPECT_FALSE(_HasFired);

    Clock().Resume();
    Game().wait(1.1f);
    EXPECT_TRUE(_HasFired);
}
