/*
 * Checks when timers call back, counted by the fixture while the tests step time by hand. They
 * cover repeats, timers made or stopped inside a callback, and one on a scheduler of its own.
 */
#include "Classes/Misc/Timer/Timer.h"

#include "Engine/Action/Scheduler.h"
#include "Library/Extension/EngineObject.h"
#include "Tests/Support/SceneTest.h"

namespace
{

class Timer : public cSceneTest
{
protected:
    int _Calls = 0;
    cTimer::Callback _Count = [this](float) { ++_Calls; };
};

}

TEST_F(Timer, CallsOnceMoreThanItsRepeatCountWithoutAnOwner)
{
    // The returned timer is dropped, yet it runs on. A repeat count of 2 gives 1 + 2 = 3 calls,
    // none of them during creation.
    cTimer::create(_Count, 0, 2, 0);
    EXPECT_EQ(_Calls, 0);
    Step();
    EXPECT_EQ(_Calls, 1);
    Step(10);
    EXPECT_EQ(_Calls, 3);
}

TEST_F(Timer, OneMadeByAnotherWaitsForTheNextTick)
{
    cTimer::Once([this] { cTimer::create(_Count, 0, 0, 0); });
    Step();
    EXPECT_EQ(_Calls, 0);
    Step();
    EXPECT_EQ(_Calls, 1);
}

TEST_F(Timer, StopsBeforeItsFirstCallOrFromInsideOne)
{
    cTimer::create(nullptr, 0, 0, 0)->Stop();
    auto timer = cTimer::create(_Count, 0, 0, 0);
    timer->Stop();
    timer->Stop();
    const auto stopItself = [&](float) {
        // Gives up the test's own pointer before stopping, so the timer must keep itself and this
        // callback alive until the callback returns.
        std::exchange(timer, nullptr)->Stop();
        ++_Calls;
    };
    timer = cTimer::create(stopItself, 0, cTimer::REPEAT_FOREVER, 0);
    Step(5);
    EXPECT_EQ(_Calls, 1);
}

TEST_F(Timer, FollowsTheSpeedOfItsSchedulerAndMayOutliveIt)
{
    auto scheduler = MakeEngineObject<engine::Scheduler>();
    scheduler->setTimeScale(2);
    const auto timer = cTimer::create(_Count, 0, 5, 0.3f, scheduler);
    // At double speed 0.14 counts as 0.28, short of the 0.3 delay; the next 0.01 brings it to
    // 0.30.
    scheduler->tick(0.14f);
    EXPECT_EQ(_Calls, 0);
    scheduler->tick(0.01f);
    EXPECT_EQ(_Calls, 1);

    scheduler.reset();
    Step(30);
    timer->Stop();
    EXPECT_EQ(_Calls, 1);
    // The test's pointer is the last one left, so neither the scheduler nor the timer itself still
    // holds on to it.
    EXPECT_EQ(timer->referenceCount(), 1);
}
