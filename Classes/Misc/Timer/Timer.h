#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <memory>

/// Calls a function later, never inside the call that makes it. It runs on when every pointer to it is dropped.
class cTimer : public engine::Node
{
public:
    using Callback = std::function<void(float)>;

    static constexpr unsigned REPEAT_FOREVER = 4294967294u;

    /// Calls after the delay and then at the interval, repeat + 1 times in all.
    /// Without a scheduler it runs on the application's.
    static std::shared_ptr<cTimer> create(Callback callback, float interval, unsigned repeat, float delay,
                                          const std::shared_ptr<engine::Scheduler>& scheduler = nullptr);
    /// Calls once; without a delay, on the next tick.
    static std::shared_ptr<cTimer> Once(std::function<void()> callback, float delay = 0,
                                        const std::shared_ptr<engine::Scheduler>& scheduler = nullptr);

    void Stop();

private:
    void Start(Callback callback, float interval, unsigned repeat, float delay,
               const std::shared_ptr<engine::Scheduler>& scheduler);
    void Selector(float elapsed);

    Callback _Callback;
    bool _UsesApplicationScheduler = false;
    std::weak_ptr<engine::Scheduler> _Scheduler;
    unsigned _Remaining = 0;
};
