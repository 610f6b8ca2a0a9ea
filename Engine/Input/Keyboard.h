#pragma once

#include <string_view>

namespace engine
{

/// Something that is typed into.
class TextReceiver
{
public:
    /// Lets go of the keyboard.
    virtual ~TextReceiver();

    /// The enter key arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void onKeyboardLost() {}
};

/// Sends what the host reports as typed to at most one receiver.
namespace keyboard
{

void attach(TextReceiver& receiver);
void detach(TextReceiver& receiver);
TextReceiver* receiver();

void insertText(std::string_view text);
void deleteBackward();

}

}
