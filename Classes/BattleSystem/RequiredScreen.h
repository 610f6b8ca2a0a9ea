#pragma once

#include <memory>
#include <stdexcept>
#include <string>

/// Thrown while a battle is set up, which is then abandoned with this error.
class cUnreadableLayout : public std::runtime_error
{
public:
    explicit cUnreadableLayout(const std::string& file) : runtime_error("The battle cannot begin without " + file) {}
};

/// Passes on a screen that a manager's constructor has made; the class names its LAYOUT_FILE for the error.
template <class Screen>
std::shared_ptr<Screen> RequireScreen(std::shared_ptr<Screen> screen)
{
    if (!screen)
        throw cUnreadableLayout(Screen::LAYOUT_FILE);
    return screen;
}
