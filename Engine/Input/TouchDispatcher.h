#pragma once

#include "Engine/Input/Touch.h"

#include <memory>
#include <vector>

namespace engine
{

class Node;

/// Offers each new touch to its handlers: lowest priority number first, and among equals the front-most.
/// Handlers may be added and removed during a dispatch.
class TouchDispatcher
{
public:
    /// A handler that swallows keeps the touches that it claims from all later ones.
    /// A handler that is no node lies behind everything, barriers included, unless it is given a node's place.
    void add(TouchHandler& handler, int priority, bool swallows, Node* place = nullptr);
    /// Cancels for the handler the touches that it is following.
    void remove(TouchHandler& handler);

    bool isEnabled() const { return _enabled; }
    /// Switching off cancels the touches in progress. The overlay's children, such as message boxes, still get new
    /// ones.
    void setEnabled(bool enabled);

    /// Raw input, in the frame positions of the View.
    void begin(int id, Point framePosition);
    void move(int id, Point framePosition);
    void end(int id, Point framePosition);
    void cancel(int id);

    /// Cancels the touch for everyone else and gives it to this handler alone.
    void takeOver(const Touch& touch, TouchHandler& handler);

private:
    struct Registration;
    struct Contact;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    Registrations candidatesAt(Point location) const;
    std::shared_ptr<Registration> findRegistration(const TouchHandler& handler) const;
    std::shared_ptr<Contact> findContact(int id) const;
    void offer(Contact& contact, const std::shared_ptr<Registration>& candidate);
    void finish(const std::shared_ptr<Contact>& contact, void (TouchHandler::*notice)(const Touch&));

    Registrations _registrations;
    std::vector<std::shared_ptr<Contact>> _contacts;
    bool _enabled = true;
};

}
