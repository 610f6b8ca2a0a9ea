#pragma once

#include <functional>
#include <string>

namespace engine
{

class Node;

/// Builds what a message box shows in the look of the program that runs the engine: a node over the whole window,
/// which dims what lies behind it itself. Null leaves the box to the engine's own plain look. A tap anywhere still
/// closes the box, so the face needs no buttons that work.
using MessageBoxFace = std::function<Node*(const std::string& title, const std::string& text, bool isError)>;
void setMessageBoxFace(MessageBoxFace face);

/// Shows a message over the game until it is tapped away, and logs it: as an error when its title says that it is one,
/// and otherwise as the notice that it is. It does not block; what is given runs once the message has been tapped
/// away. A message that is shown already is not shown twice, and then what is given never runs.
void showMessageBox(const std::string& title, const std::string& text, std::function<void()> onClosed = nullptr);

}
