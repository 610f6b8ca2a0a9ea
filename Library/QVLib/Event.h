#pragma once

#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

#include <algorithm>
#include <functional>
#include <memory>

// An event is its name and its host, which need only be declared:
//
//     using sMoneyModifiedEvent = QVLib::sEvent<"::cMoneyModifiedEvent", cGameInfo>;
//     using cMoneyModifiedEventHandler = QVLib::cEventHandler<sMoneyModifiedEvent>;
//
//     _Handler = dispatcher.RegisterEventHandler<cMoneyModifiedEventHandler>([](const cGameInfo&) { return true; });
//     dispatcher.Dispatch<sMoneyModifiedEvent>(gameInfo);
//     dispatcher.UnregisterEventHandler(_Handler);
namespace QVLib
{

/// A string literal in a form that can be a template argument.
template <std::size_t Size>
struct sEventName
{
    constexpr sEventName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    char text[Size];
};

/// Declares an event: the name that its handlers are filed under, and the class that they receive.
template <sEventName EventName, class Host>
struct sEvent
{
    using _Host = Host;
    static constexpr const char* Name = EventName.text;
};

/// One registration for one event.
class cEventHandlerBase
{
public:
    virtual ~cEventHandlerBase() = default;
    virtual cBasicString GetEventName() const = 0;
};

/// What a listener keeps in order to unregister, when the event's own handler class does not matter.
using EventHandlerPtr = std::shared_ptr<const cEventHandlerBase>;

/// Holds the callback of a listener, which returns whether it wants to stay registered.
template <class Event>
class cEventHandler final : public cEventHandlerBase
{
public:
    using _HandlerType = std::function<bool(const typename Event::_Host&)>;

    explicit cEventHandler(_HandlerType callback) : _Callback(std::move(callback)) {}

    cBasicString GetEventName() const override { return Event::Name; }
    _HandlerType GetCallback() const { return _Callback; }

private:
    _HandlerType _Callback;
};

/// Announces events to listeners; changes made while an event is dispatched take effect when that dispatch ends.
class cEventDispatcher
{
public:
    cEventDispatcher();
    cEventDispatcher(const cEventDispatcher&) = delete;
    cEventDispatcher& operator=(const cEventDispatcher&) = delete;
    virtual ~cEventDispatcher();

    /// An empty callback registers nothing and gives an empty pointer.
    template <class Handler>
    std::shared_ptr<const Handler> RegisterEventHandler(typename Handler::_HandlerType callback) const
    {
        return callback ? RegisterEventHandler(std::make_shared<Handler>(std::move(callback))) : nullptr;
    }

    template <class Handler>
    std::shared_ptr<const Handler> RegisterEventHandler(const std::shared_ptr<Handler>& handler) const
    {
        AddHandler(handler);
        return handler;
    }

    void UnregisterEventHandler(const EventHandlerPtr& handler) const;
    void UnregisterAllEventHandlers();

    /// Calls the event's handlers in the order of their registration. A handler may destroy the dispatcher.
    template <class Event>
    void Dispatch(const typename Event::_Host& host) const
    {
        CallHandlers(Event::Name, [&host](const cEventHandlerBase& handler) {
            return static_cast<const cEventHandler<Event>&>(handler).GetCallback()(host);
        });
    }

private:
    class cEventLocker;
    class cHandlerTable;

    void AddHandler(const EventHandlerPtr& handler) const;
    void CallHandlers(const char* name, const std::function<bool(const cEventHandlerBase&)>& call) const;

    /// Made by the first registration, since most dispatchers never have a listener.
    mutable std::shared_ptr<cHandlerTable> _Handlers;
};

/// The dispatcher of the events that concern the whole application.
class cEventDispatcherCenter : public cEventDispatcher, public cSingleton<cEventDispatcherCenter>
{
};

}
