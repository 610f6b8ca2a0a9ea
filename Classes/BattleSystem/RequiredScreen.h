#pragma once

#include <memory>
#include <stdexcept>
#include <string>

/// Thrown while a battle is set up, which then stops and names the file. The battle checks its files before it begins,
/// so this is seen only when a file that was sound then could not be used.
class cUnreadableFile : public std::runtime_error
{
public:
    explicit cUnreadableFile(const std::string& file) : runtime_error(file + " cannot be read"), _File(file) {}

    const std::string& GetFile() const { return _File; }

private:
    std::string _File;
};

/// Passes on a screen that a manager's constructor has made; the class names its LAYOUT_FILE for the error.
template <class Screen>
std::shared_ptr<Screen> RequireScreen(std::shared_ptr<Screen> screen)
{
    if (!screen)
        throw cUnreadableFile(Screen::LAYOUT_FILE);
    return screen;
}
