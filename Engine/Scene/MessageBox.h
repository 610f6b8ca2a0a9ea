#pragma once

#include <functional>
#include <string>

namespace engine
{

/// Shows a message over the game until it is tapped away, and logs it: as an error when its title says that it is one,
/// and otherwise as the notice that it is. It does not block; what is given runs once the message has been tapped
/// away. A message that is shown already is not shown twice, and then what is given never runs.
void showMessageBox(const std::string& title, const std::string& text, std::function<void()> onClosed = nullptr);

}
