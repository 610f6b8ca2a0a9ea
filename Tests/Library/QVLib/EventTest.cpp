/*
 * Checks when a listener joins and leaves a dispatch. The listeners append letters to one shared
 * string, so the order and number of calls read as a word. Ring dispatches one event, then returns
 * that word and empties the string, so an expectation sees the calls of its own dispatch.
 */
#include "Library/QVLib/Event.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

using sRungEvent = QVLib::sEvent<"::cRungEvent", int>;
using sKnockedEvent = QVLib::sEvent<"::cKnockedEvent", int>;

/// A dispatcher whose listeners each write a letter when they are called.
class Events : public testing::Test
{
protected:
    template <class Event = sRungEvent>
    QVLib::EventHandlerPtr Listen(
        char letter, std::function<bool()> then = [] { return true; })
    {
        return _Dispatcher->RegisterEventHandler<QVLib::cEventHandler<Event>>([=, this](int) {
            _Calls += letter;
            return then();
        });
    }

    std::string Ring()
    {
        _Dispatcher->Dispatch<sRungEvent>(0);
        return std::exchange(_Calls, {});
    }

    std::unique_ptr<QVLib::cEventDispatcher> _Dispatcher = std::make_unique<QVLib::cEventDispatcher>();
    std::string _Calls;
};

}

TEST_F(Events, HandlersAreCalledInOrderUntilTheyLeave)
{
    const std::function<bool(const int&)> nobody;
    EXPECT_EQ(_Dispatcher->RegisterEventHandler<QVLib::cEventHandler<sRungEvent>>(nobody), nullptr);
    // A listener that returns false is dropped after that call, so 'a' is heard in the first ring
    // and not in the second.
    Listen('a', [] { return false; });
    const auto b = Listen('b');
    Listen('c');
    Listen<sKnockedEvent>('x');

    EXPECT_EQ(Ring(), "abc");
    EXPECT_EQ(Ring(), "bc");
    _Dispatcher->UnregisterEventHandler(b);
    EXPECT_EQ(Ring(), "c");
    _Dispatcher->UnregisterAllEventHandlers();
    EXPECT_EQ(Ring(), "");
}

TEST_F(Events, ChangesDuringADispatchWaitForItsEnd)
{
    QVLib::EventHandlerPtr b;
    Listen('a', [&] {
        _Dispatcher->UnregisterEventHandler(b);
        Listen('c');
        // 'd' joins and leaves within the same dispatch, so it is never heard. 'b' is still called
        // in the first ring although already unregistered, while 'c' has to wait for the second.
        _Dispatcher->UnregisterEventHandler(Listen('d'));
        return false;
    });
    b = Listen('b');

    EXPECT_EQ(Ring(), "ab");
    EXPECT_EQ(Ring(), "c");
}

TEST_F(Events, ANestedDispatchCallsAOneShotHandlerAgainAndOtherEventsAreNotLocked)
{
    bool isNested = false;
    Listen('a', [] { return false; });
    Listen('b', [&] {
        if (!std::exchange(isNested, true))
        {
            Listen<sKnockedEvent>('x');
            _Dispatcher->Dispatch<sKnockedEvent>(0);
            // The inner ring calls 'a' again, since its removal waits for the outer dispatch to
            // end; 'x' ran at once because its event was not being dispatched.
            _Dispatcher->Dispatch<sRungEvent>(0);
        }
        return true;
    });

    EXPECT_EQ(Ring(), "abxab");
    EXPECT_EQ(Ring(), "b");
}

TEST_F(Events, AHandlerMayDestroyTheDispatcher)
{
    Listen('a', [&] {
        // 'b' must still be called, so the running dispatch may not depend on the dispatcher
        // object staying alive.
        _Dispatcher.reset();
        return false;
    });
    Listen('b');
    EXPECT_EQ(Ring(), "ab");
}
