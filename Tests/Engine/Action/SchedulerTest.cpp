/*
 * Drives a scheduler by hand with chosen frame lengths and checks when its callbacks fire. Targets
 * are made on the spot, and draining the release pool leaves the scheduler to keep them alive.
 * Callbacks write to a log or note the frame number, and some change the scheduler while it is
 * ticking.
 */
#include "Engine/Action/Scheduler.h"

#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace
{

class Schedulers : public cSceneTest
{
protected:
    Scheduler::Callback note(const char* text)
    {
        return [this, text](float) { log += text; };
    }

    Ref<Scheduler> scheduler = make<Scheduler>();
    std::string log;
};

}

TEST_F(Schedulers, RunUpdatesBeforeTimersAndWhatATickAddsOnTheNext)
{
    auto* first = make<Object>();
    const auto replaceItself = [&](float) {
        log += "1";
        // The timer drops its own target while it runs; the new timer must wait for the second
        // tick, hence "u12" and then "u23".
        scheduler->unscheduleAll(first);
        scheduler->scheduleTimer(make<Object>(), note("3"), 0, 0);
    };
    scheduler->scheduleTimer(first, replaceItself, 0, 0);
    scheduler->scheduleTimer(make<Object>(), note("2"), 0, 0);
    scheduler->scheduleUpdate(make<Object>(), note("u"));
    drainReleasePool();
    scheduler->tick(0);
    scheduler->tick(0);
    EXPECT_EQ(log, "u12u23");
}

TEST_F(Schedulers, KeepATimersBeatWithoutDrift)
{
    std::vector<int> frames;
    int frame = 0;
    // Beats fall at 0.3, 0.425, 0.55, 0.675 and 0.8 s, which is 18, 25.5, 33, 40.5 and 48 frames,
    // rounded up. Counting from the frame that fired would turn 33 into 34.
    scheduler->scheduleTimer(
        make<Object>(), [&](float) { frames.push_back(frame); }, 0.125f, 0.3f);
    for (frame = 1; frame <= 48; ++frame)
        scheduler->tick(1.f / 60);
    EXPECT_EQ(frames, (std::vector{18, 26, 33, 41, 48}));
}

TEST_F(Schedulers, ACallbackMayDropALaterTimerAndTheSchedulerItself)
{
    auto* later = make<Object>();
    const auto dropAll = [&](float) {
        scheduler->unscheduleAll(later);
        // Lets go of the scheduler inside its own tick, which must still finish.
        scheduler = nullptr;
        log += "dropped";
    };
    scheduler->scheduleUpdate(make<Object>(), dropAll);
    scheduler->scheduleTimer(later, note("late"), 0, 0);
    drainReleasePool();
    scheduler->tick(1);
    EXPECT_EQ(log, "dropped");
}
