/*
 * Runs a callback from a scheduler and counts the runs itself. Start registers the timer, Selector
 * is called each time it is due, and Stop unregisters it after the last run or earlier. A set
 * _Callback marks a timer that is running.
 */
#include "Classes/Misc/Timer/Timer.h"

#include "Engine/Action/Scheduler.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/EngineObject.h"

std::shared_ptr<cTimer> cTimer::create(Callback callback, float interval, unsigned repeat, float delay,
                                       const std::shared_ptr<engine::Scheduler>& scheduler)
{
    auto timer = MakeEngineObject<cTimer>();
    // Without a callback the timer is returned idle, and Stop does nothing to it.
    if (callback)
        timer->Start(std::move(callback), interval, repeat, delay, scheduler);
    return timer;
}

std::shared_ptr<cTimer> cTimer::Once(std::function<void()> callback, float delay,
                                     const std::shared_ptr<engine::Scheduler>& scheduler)
{
    // Wrapped in the lambda, an empty function would pass for a set callback and throw when
    // called.
    if (!callback)
        return create(nullptr, 0, 0, delay, scheduler);
    return create([callback = std::move(callback)](float) { callback(); }, 0, 0, delay, scheduler);
}

void cTimer::Stop()
{
    if (!_Callback)
        return;
    // Unscheduling may drop the last other reference, yet _Callback is still to be cleared.
    const engine::Ref<cTimer> keepAlive(this);
    // The flag tells "no scheduler given" from "given, but gone since"; in the second case there
    // is nothing left to unschedule.
    if (_UsesApplicationScheduler)
        engine::director().scheduler().unscheduleAll(this);
    else if (const auto scheduler = _Scheduler.lock())
        scheduler->unscheduleAll(this);
    _Callback = nullptr;
}

void cTimer::Start(Callback callback, float interval, unsigned repeat, float delay,
                   const std::shared_ptr<engine::Scheduler>& scheduler)
{
    _Callback = std::move(callback);
    _Remaining = repeat;
    _Scheduler = scheduler;
    _UsesApplicationScheduler = !scheduler;
    engine::Scheduler& driver = scheduler ? *scheduler : engine::director().scheduler();
    driver.scheduleTimer(
        this, [this](float elapsed) { Selector(elapsed); }, interval, delay);
}

void cTimer::Selector(float elapsed)
{
    // A copy, because the callback may stop the timer and so drop itself.
    if (const Callback callback = _Callback)
        callback(elapsed);
    // A repeat of 2 runs with 2, 1 and 0 remaining, and the third run stops the timer.
    if (_Remaining > 0)
        --_Remaining;
    else
        Stop();
}
