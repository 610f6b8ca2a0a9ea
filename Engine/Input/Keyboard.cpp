/*
 * Keeps one pointer to the current receiver and forwards typing to it; without one, input is
 * dropped.
 */
#include "Engine/Input/Keyboard.h"

#include <utility>

namespace engine
{
namespace
{

TextReceiver* attached = nullptr;

}

TextReceiver::~TextReceiver()
{
    keyboard::detach(*this);
}

namespace keyboard
{

void attach(TextReceiver& receiver)
{
    // Swapped before the notice, so a detach from within onKeyboardLost cannot remove the new
    // receiver.
    TextReceiver* previous = std::exchange(attached, &receiver);
    if (previous && previous != &receiver)
        previous->onKeyboardLost();
}

void detach(TextReceiver& receiver)
{
    if (attached == &receiver)
        attached = nullptr;
}

TextReceiver* receiver()
{
    return attached;
}

void insertText(std::string_view text)
{
    if (attached)
        attached->insertText(text);
}

void deleteBackward()
{
    if (attached)
        attached->deleteBackward();
}

}

}
