#pragma once

#include "Engine/Core/Geometry.h"

#include <string>

namespace engine
{

class LoaderLibrary;
class Node;

/// Builds the nodes of a layout file (Docs/Layouts.md), whose root is measured against the given parent size.
/// The root lives to the end of the frame unless it is kept. A bad file gives null and logs its name and line.
Node* readLayout(const std::string& path, const LoaderLibrary& library, Size parentSize);

/// Whether the file can be read as a layout under the theme, without building it. Logs why it cannot.
bool canReadLayout(const std::string& path, const std::string& theme);

/// How many points of the scene one point of a layout is: layouts are written for the HD resources.
float layoutUnit();

}
