#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

/// Calls functions every frame or after a time, holding a reference to the target of each.
/// Anything may be added or removed during a tick; what is added then first runs on a later tick.
class Scheduler : public Object
{
public:
    /// Gets the seconds since its last call, or since it was scheduled.
    using Callback = std::function<void(float)>;
    using Targets = std::vector<Ref<Object>>;

    Scheduler();
    ~Scheduler() override;

    /// Runs the updates and then the timers that are due, each in the order of their scheduling.
    void tick(float seconds);
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// A target has at most one update. A scheduler or an action manager is driven by making it such a target.
    void scheduleUpdate(Object* target, Callback update, bool paused = false);
    void unscheduleUpdate(Object* target);
    /// Calls after the delay and then at the interval, at most once a tick, until it is unscheduled.
    void scheduleTimer(Object* target, Callback callback, float interval, float delay);
    void unscheduleAll(Object* target);

    void pause(Object* target);
    void resume(Object* target);
    /// Returns the targets that were running.
    Targets pauseAll();
    void resume(const Targets& targets);

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static void advance(Entry& entry, float seconds);
    void setPaused(const Object* target, bool paused);
    void removeIf(const std::function<bool(const Entry&)>& matches);

    /// The updates come before the timers.
    Entries _entries;
    float _timeScale = 1;
};

}
