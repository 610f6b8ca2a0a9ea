/*
 * Turns raw touch input into calls on registered handlers. begin opens a Contact and offers it to
 * the sorted candidates; those that claim it then receive its moves and one end or cancellation.
 * Handlers may call back into the dispatcher at any point, so loops walk copies, registrations and
 * contacts are shared pointers, and state is changed before a handler is told.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Input/TouchOrder.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/View.h"

#include <algorithm>

namespace engine
{

// Shared by the handler list, candidate lists and contacts, so clearing the handler reaches a
// dispatch already under way.
struct TouchDispatcher::Registration
{
    /// Null once it is removed.
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool swallows = false;
    Node* place = nullptr;
    /// Holds a place that is not the handler itself.
    Ref<Node> borrowedPlace;
};

/// A touch in progress.
struct TouchDispatcher::Contact
{
    Touch touch;
    /// Those that are still owed an end or a cancellation.
    Registrations claimers;
    /// Nobody else is offered the touch.
    bool taken = false;
    // Set as soon as the end or cancellation starts, while the contact may still be in the list.
    bool finished = false;
};

namespace
{

// Climbs until the parent is the overlay. The overlay itself does not count, nor does a null node.
bool isOnOverlay(const Node* node)
{
    while (node && node->parent() != &director().overlay())
        node = node->parent();
    return node != nullptr;
}

void deliver(TouchHandler* handler, void (TouchHandler::*notice)(const Touch&), const Touch& touch)
{
    if (!handler)
        return;
    // A handler that is an Object stays alive through its own notice, even if it drops its last
    // other reference there.
    const Ref<Object> keepAlive(dynamic_cast<Object*>(handler));
    (handler->*notice)(touch);
}

void stepTo(Touch& touch, Point location)
{
    touch.previousLocation = std::exchange(touch.location, location);
}

}

TouchHandler::~TouchHandler()
{
    director().touchDispatcher().remove(*this);
}

void TouchDispatcher::add(TouchHandler& handler, int priority, bool swallows, Node* place)
{
    // Only an explicitly given place is held by reference. Holding the handler's own node would
    // keep it alive for as long as it is registered.
    const Registration wanted{&handler, priority, swallows, place ? place : dynamic_cast<Node*>(&handler), place};
    if (const auto present = findRegistration(handler))
        *present = wanted;
    else
        _registrations.push_back(std::make_shared<Registration>(wanted));
}

void TouchDispatcher::remove(TouchHandler& handler)
{
    const auto registration = findRegistration(handler);
    if (!registration)
        return;
    std::erase(_registrations, registration);
    // Candidate lists that were copied earlier now skip this entry.
    registration->handler = nullptr;
    for (const std::shared_ptr<Contact>& contact : std::vector(_contacts))
    {
        // When called from ~TouchHandler, the derived part is already gone and the notice reaches
        // the empty base version.
        if (std::erase(contact->claimers, registration) > 0)
            deliver(&handler, &TouchHandler::onTouchCancelled, contact->touch);
    }
}

void TouchDispatcher::setEnabled(bool enabled)
{
    // Goes on only when the state changes from on to off.
    if (!std::exchange(_enabled, enabled) || enabled)
        return;
    for (const std::shared_ptr<Contact>& contact : std::vector(_contacts))
        cancel(contact->touch.id);
}

void TouchDispatcher::begin(int id, Point framePosition)
{
    // A touch still open under this id is cancelled first, so at most one unfinished contact has a
    // given id.
    cancel(id);
    const Point location = director().view().toDesign(framePosition);
    const auto contact = std::make_shared<Contact>();
    contact->touch = {id, location, location, location};
    _contacts.push_back(contact);
    for (const std::shared_ptr<Registration>& candidate : candidatesAt(location))
    {
        if (candidate->handler && !contact->taken && !contact->finished)
            offer(*contact, candidate);
    }
}

void TouchDispatcher::offer(Contact& contact, const std::shared_ptr<Registration>& candidate)
{
    TouchHandler& handler = *candidate->handler;
    const Ref<Object> keepAlive(dynamic_cast<Object*>(&handler));
    // A takeOver during the call has already settled who follows the touch, so the answer no
    // longer counts.
    if (!handler.onTouchBegan(contact.touch) || contact.taken)
        return;
    contact.taken = candidate->swallows;
    // The touch may have finished, or the handler may have been removed, during onTouchBegan. A
    // claim would then never get its end, so it is cancelled at once. A removed handler that is
    // not an Object may be destroyed and is left alone.
    if (candidate->handler && !contact.finished)
        contact.claimers.push_back(candidate);
    else if (candidate->handler || keepAlive)
        handler.onTouchCancelled(contact.touch);
}

void TouchDispatcher::move(int id, Point framePosition)
{
    const auto contact = findContact(id);
    const Point location = director().view().toDesign(framePosition);
    if (!contact || location == contact->touch.location)
        return;
    stepTo(contact->touch, location);
    for (const std::shared_ptr<Registration>& claimer : Registrations(contact->claimers))
    {
        // An earlier claimer's reaction may have taken the touch from this one.
        if (std::ranges::count(contact->claimers, claimer) > 0)
            deliver(claimer->handler, &TouchHandler::onTouchMoved, contact->touch);
    }
}

void TouchDispatcher::end(int id, Point framePosition)
{
    if (const auto contact = findContact(id))
    {
        // Steps even without movement: after a move from 10 to 13, an end at 13 has a delta of 0,
        // not 3 again.
        stepTo(contact->touch, director().view().toDesign(framePosition));
        finish(contact, &TouchHandler::onTouchEnded);
    }
}

void TouchDispatcher::cancel(int id)
{
    if (const auto contact = findContact(id))
        finish(contact, &TouchHandler::onTouchCancelled);
}

void TouchDispatcher::finish(const std::shared_ptr<Contact>& contact, void (TouchHandler::*notice)(const Touch&))
{
    contact->finished = true;
    // Each claimer leaves the list before its notice, so it cannot be told twice, and the list is
    // read afresh each time.
    while (!contact->claimers.empty())
    {
        TouchHandler* handler = contact->claimers.front()->handler;
        contact->claimers.erase(contact->claimers.begin());
        deliver(handler, notice, contact->touch);
    }
    std::erase(_contacts, contact);
}

void TouchDispatcher::takeOver(const Touch& touch, TouchHandler& handler)
{
    const auto contact = findContact(touch.id);
    const auto taker = findRegistration(handler);
    if (!contact || !taker)
        return;
    contact->taken = true;
    // The taker gets no onTouchBegan here, even if it had not claimed the touch.
    for (const std::shared_ptr<Registration>& claimer : std::exchange(contact->claimers, {taker}))
    {
        if (claimer != taker)
            deliver(claimer->handler, &TouchHandler::onTouchCancelled, contact->touch);
    }
}

TouchDispatcher::Registrations TouchDispatcher::candidatesAt(Point location) const
{
    const TouchOrder order(location);
    // Reversed, so that the stable sort puts the latest added first when priority and rank are
    // equal.
    Registrations candidates(_registrations.rbegin(), _registrations.rend());
    std::erase_if(candidates, [&](const std::shared_ptr<Registration>& candidate) {
        return order.isBehindBarrier(candidate->place) || (!_enabled && !isOnOverlay(candidate->place));
    });
    std::stable_sort(candidates.begin(), candidates.end(), [&order](const auto& a, const auto& b) {
        // Priority 0 at ranks 5 and 9 and priority -1 at rank 2 come out as ranks 2, 9, 5.
        return a->priority != b->priority ? a->priority < b->priority : order.rank(a->place) > order.rank(b->place);
    });
    return candidates;
}

std::shared_ptr<TouchDispatcher::Registration> TouchDispatcher::findRegistration(const TouchHandler& handler) const
{
    const auto found = std::ranges::find(_registrations, &handler, &Registration::handler);
    return found == _registrations.end() ? nullptr : *found;
}

std::shared_ptr<TouchDispatcher::Contact> TouchDispatcher::findContact(int id) const
{
    const auto found = std::ranges::find_if(_contacts, [id](const std::shared_ptr<Contact>& contact) {
        return contact->touch.id == id && !contact->finished;
    });
    return found == _contacts.end() ? nullptr : *found;
}

}
