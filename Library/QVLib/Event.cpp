/*
 * Files handlers under their event's name and calls them from a copy of the list. While an event
 * is being dispatched its name is locked, so that handlers added or removed meanwhile wait in the
 * lock and reach the list when the outermost dispatch of that event ends. Other events stay open
 * to changes. The table is shared, so a dispatch can finish after its dispatcher is gone.
 */
#include "Library/QVLib/Event.h"

#include "Library/QVLib/Containers.h"

#include <utility>

namespace QVLib
{

using HandlerList = cVector<EventHandlerPtr>;

/// Counts the dispatches under way for each event, and holds back the changes made meanwhile.
class cEventDispatcher::cEventLocker
{
public:
    using Step = std::function<void(const EventHandlerPtr&)>;

    void LockEvent(const cBasicString& name) { ++_Locks[name].count; }
    bool IsEventLocked(const cBasicString& name) const { return _Locks.contains(name); }

    void PendRegisterEventHandlers(const EventHandlerPtr& handler)
    {
        // Throws when the event is not locked, so callers ask IsEventLocked first.
        _Locks.at(handler->GetEventName()).registrations.push_back(handler);
    }

    void PendUnregisterEventHandlers(const EventHandlerPtr& handler)
    {
        _Locks.at(handler->GetEventName()).removals.push_back(handler);
    }

    // Nested dispatches of one event share a lock: with a count of 2 the inner call leaves 1 and
    // returns, and the outer one applies the changes.
    void UnlockEvent(const cBasicString& name, const Step& registerStep, const Step& removeStep)
    {
        if (--_Locks.at(name).count > 0)
        {
            return;
        }
        // Taken out before the steps run, because Add and Remove would otherwise find the event
        // still locked and hold the changes back again.
        const sLock lock = std::move(_Locks.extract(name).mapped());
        std::ranges::for_each(lock.registrations, registerStep);
        // Removals come last, so that a handler both registered and unregistered during the
        // dispatch does not stay.
        std::ranges::for_each(lock.removals, removeStep);
    }

private:
    struct sLock
    {
        int count = 0;
        HandlerList registrations;
        HandlerList removals;
    };

    // An entry exists just while its event is being dispatched; its presence is what IsEventLocked
    // tests.
    cHashMap<cBasicString, sLock> _Locks;
};

/// The handlers of one dispatcher, by event name.
class cEventDispatcher::cHandlerTable
{
public:
    void Add(const EventHandlerPtr& handler)
    {
        const cBasicString name = handler->GetEventName();
        if (_Locker.IsEventLocked(name))
        {
            _Locker.PendRegisterEventHandlers(handler);
            return;
        }
        _Lists[name].push_back(handler);
    }

    void Remove(const EventHandlerPtr& handler)
    {
        const cBasicString name = handler->GetEventName();
        if (_Locker.IsEventLocked(name))
        {
            _Locker.PendUnregisterEventHandlers(handler);
            return;
        }
        // Makes an empty list for an unknown name, which the check for emptiness below takes away
        // again.
        HandlerList& list = _Lists[name];
        if (const auto entry = std::ranges::find(list, handler); entry != list.end())
        {
            list.erase(entry);
        }
        if (list.empty())
        {
            _Lists.erase(name);
        }
    }

    // Emptied before the callbacks go, because what they hold may unregister as it is destroyed.
    void Clear() { std::exchange(_Lists, {}); }

    void Call(const cBasicString& name, const std::function<bool(const cEventHandlerBase&)>& call)
    {
        const HandlerList* list = _Lists.find(name);
        if (!list)
        {
            return;
        }
        _Locker.LockEvent(name);
        // A copy, since the lock does not hold back Clear.
        for (const EventHandlerPtr& handler : HandlerList(*list))
        {
            if (!call(*handler))
            {
                // The event is locked here, so this is held back until UnlockEvent; a handler that
                // also unregistered itself is then removed twice, the second time without effect.
                Remove(handler);
            }
        }
        _Locker.UnlockEvent(name, std::bind_front(&cHandlerTable::Add, this),
                            std::bind_front(&cHandlerTable::Remove, this));
    }

private:
    cHashMap<cBasicString, HandlerList> _Lists;
    cEventLocker _Locker;
};

cEventDispatcher::cEventDispatcher() = default;
cEventDispatcher::~cEventDispatcher() = default;

void cEventDispatcher::UnregisterEventHandler(const EventHandlerPtr& handler) const
{
    // Before the first registration there is no table, and so nothing to remove.
    if (handler && _Handlers)
    {
        _Handlers->Remove(handler);
    }
}

void cEventDispatcher::UnregisterAllEventHandlers()
{
    if (_Handlers)
    {
        _Handlers->Clear();
    }
}

void cEventDispatcher::AddHandler(const EventHandlerPtr& handler) const
{
    if (!handler)
    {
        return;
    }
    if (!_Handlers)
    {
        _Handlers = std::make_shared<cHandlerTable>();
    }
    _Handlers->Add(handler);
}

void cEventDispatcher::CallHandlers(const char* name, const std::function<bool(const cEventHandlerBase&)>& call) const
{
    // Held here, because a handler may destroy this dispatcher.
    if (const std::shared_ptr<cHandlerTable> handlers = _Handlers)
    {
        handlers->Call(name, call);
    }
}

}
