/*
 * Collects typed UTF-8 text, asks an optional delegate before keyboard input changes it, and shows
 * it, or the placeholder while it is empty, through the base label.
 */
#include "Engine/Widget/TextField.h"

namespace engine
{
namespace
{

constexpr Color PlaceholderColor{127, 127, 127};

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}

// The base is built first, so the label receives the placeholder before the member moves it away.
TextField::TextField(std::string placeholder, TextStyle style)
    : Label(placeholder, std::move(style)), _placeholder(std::move(placeholder))
{
}

void TextField::setInput(std::string input)
{
    _input = std::move(input);
    showInput();
}

bool TextField::attachKeyboard()
{
    if (_delegate && _delegate->vetoesAttach(*this))
        return false;
    keyboard::attach(*this);
    return true;
}

bool TextField::detachKeyboard()
{
    if (hasKeyboard() && _delegate && _delegate->vetoesDetach(*this))
        return false;
    keyboard::detach(*this);
    return true;
}

bool TextField::hasKeyboard() const
{
    return keyboard::receiver() == this;
}

void TextField::insertText(std::string_view text)
{
    // Keeps the field alive should the delegate drop it during a call.
    const Ref<TextField> keepAlive = this;
    const auto isAllowed = [this](std::string_view part) {
        return !_delegate || !_delegate->vetoesInsert(*this, part);
    };

    // Text after the first line break is dropped: "ab\ncd" adds "ab", then offers "\n" to the
    // delegate.
    const std::size_t enter = text.find('\n');
    const std::string_view typed = text.substr(0, enter);
    if (!typed.empty() && isAllowed(typed))
        setInput(_input + std::string(typed));
    if (enter != text.npos && isAllowed("\n"))
        detachKeyboard();
}

void TextField::deleteBackward()
{
    if (_input.empty() || (_delegate && _delegate->vetoesDelete(*this)))
        return;
    // Strips the trailing bytes of a multi-byte character; its first byte goes below.
    while (_input.size() > 1 && isContinuationByte(_input.back()))
        _input.pop_back();
    setInput(_input.substr(0, _input.size() - 1));
}

void TextField::onExit()
{
    // Leaving the scene detaches without asking the delegate, which could otherwise refuse.
    keyboard::detach(*this);
    Label::onExit();
}

void TextField::draw(Canvas& canvas)
{
    const Color inputColor = color();
    if (_input.empty())
        setColor(PlaceholderColor);
    Label::draw(canvas);
    setColor(inputColor);
}

void TextField::showInput()
{
    setText(_input.empty() ? _placeholder : _input);
}

}
