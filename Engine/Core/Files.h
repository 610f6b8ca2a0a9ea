#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's files, found by a path relative to one of the search folders.
namespace engine::files
{

/// The folder of the shipped files, set by the host before launch. It is searched last.
void setResourceRoot(std::string folder);
const std::string& resourceRoot();

/// Folders that are searched first, in order; relative ones lie in the resource root.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();

/// The full path of an existing file, or an empty text. An absolute path stands for itself.
std::string find(std::string_view path);
/// The path by which a file that was found is looked for: the full path less its search folder.
std::string nameOf(std::string_view fullPath);
/// The path from the resource root by which a player finds the file in the installation, such as "HD/UI/sky.png" for
/// "UI/sky.png": in the first folder of the installation that holds it, or, where none does, in the last one that is
/// searched, which holds the files of the size in use. Folders outside the resource root are passed over.
std::string installedName(std::string_view path);
std::optional<std::string> read(std::string_view path);

}
