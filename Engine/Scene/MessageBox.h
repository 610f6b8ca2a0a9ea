#pragma once

#include <string>

namespace engine
{

/// Shows a message over the game until it is tapped away, and logs it: as an error when its title says that it is one,
/// and otherwise as the notice that it is. It does not block.
void showMessageBox(const std::string& title, const std::string& text);

}
