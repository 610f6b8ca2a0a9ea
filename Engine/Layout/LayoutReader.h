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

/// The first of the file and the files that it nests that cannot be read as a layout under the theme, or else the first
/// picture that they name that cannot be decoded, by its name in the installation; found without building it, and so
/// on any thread. Empty when all can be read. Logs why one cannot.
std::string findUnreadableLayout(const std::string& path, const std::string& theme);

/// How many points of the scene one point of a layout is: layouts are written for the HD resources.
float layoutUnit();

}
