/*
 * Keeps updates and timers in one list, with the updates in front, and counts each entry down by
 * the scaled frame time. tick() walks a copy of the list, so callbacks may schedule and unschedule
 * freely. An entry taken out midway is still in that copy, where its removed flag makes the loop
 * pass over it. All removal goes through removeIf(), which sets the flag.
 */
#include "Engine/Action/Scheduler.h"

#include "Engine/Action/Timing.h"

#include <algorithm>

namespace engine
{

/// An update is a timer that is always due.
struct Scheduler::Entry
{
    Ref<Object> target;
    Callback callback;
    bool isUpdate = false;
    bool paused = false;
    float interval = 0;
    // Starts as the delay. An update leaves this and the interval at 0, which makes it due on
    // every tick.
    double untilDue = 0;
    float sinceCall = 0;
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    // Empties the list before the targets are let go, so a target that calls back from its
    // destructor finds a valid list.
    removeIf([](const Entry&) { return true; });
}

void Scheduler::tick(float seconds)
{
    const Ref<Scheduler> keepAlive(this);
    // At a time scale of 0 updates are still called, with 0 seconds, while a timer with time left
    // stands still.
    const float scaled = seconds * _timeScale;
    for (const std::shared_ptr<Entry>& entry : Entries(_entries))
    {
        if (!entry->removed && !entry->paused)
            advance(*entry, scaled);
    }
}

void Scheduler::advance(Entry& entry, float seconds)
{
    entry.sinceCall += seconds;
    entry.untilDue -= seconds;
    if (entry.untilDue > TimeTolerance)
        return;
    // Lateness is carried over: at an interval of 0.5, being 0.1 late leaves 0.4 to wait. Being
    // 1.9 late would leave -1.4, which becomes 0, so the missed calls shrink to one on the next
    // tick.
    entry.untilDue = std::max(entry.untilDue + entry.interval, 0.0);
    entry.callback(std::exchange(entry.sinceCall, 0));
}

void Scheduler::scheduleUpdate(Object* target, Callback update, bool paused)
{
    // Made before the old update is removed, since that one may hold the last reference to the
    // target.
    const auto entry = std::make_shared<Entry>(Entry{target, std::move(update), true, paused});
    unscheduleUpdate(target);
    // The first entry that is no update marks the place: behind the earlier updates and ahead of
    // the timers.
    _entries.insert(std::ranges::find(_entries, false, &Entry::isUpdate), entry);
}

void Scheduler::unscheduleUpdate(Object* target)
{
    removeIf([target](const Entry& entry) { return entry.isUpdate && entry.target.get() == target; });
}

void Scheduler::scheduleTimer(Object* target, Callback callback, float interval, float delay)
{
    _entries.push_back(std::make_shared<Entry>(Entry{target, std::move(callback), false, false, interval, delay}));
}

void Scheduler::unscheduleAll(Object* target)
{
    removeIf([target](const Entry& entry) { return entry.target.get() == target; });
}

void Scheduler::removeIf(const std::function<bool(const Entry&)>& matches)
{
    // Destroying an entry can destroy its target, which may call back here; so it waits until the list is in order.
    Entries removed;
    for (const std::shared_ptr<Entry>& entry : _entries)
    {
        entry->removed = matches(*entry);
        if (entry->removed)
            removed.push_back(entry);
    }
    if (!removed.empty())
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
}

void Scheduler::pause(Object* target)
{
    setPaused(target, true);
}

void Scheduler::resume(Object* target)
{
    setPaused(target, false);
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    for (const std::shared_ptr<Entry>& entry : _entries)
    {
        if (entry->target.get() == target)
            entry->paused = paused;
    }
}

Scheduler::Targets Scheduler::pauseAll()
{
    Targets running;
    for (const std::shared_ptr<Entry>& entry : _entries)
    {
        if (entry->paused)
            continue;
        running.push_back(entry->target);
        // This pauses all entries of the target, so the loop passes over its later ones and the
        // target is returned once.
        pause(entry->target);
    }
    return running;
}

void Scheduler::resume(const Targets& targets)
{
    for (const Ref<Object>& target : targets)
        resume(target.get());
}

}
