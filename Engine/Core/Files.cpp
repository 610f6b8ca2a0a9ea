/*
 * Finds files by trying the search folders in order and then the resource root, all held in one
 * Folders object. read() opens what find() returns. nameOf() goes the other way, from a full path
 * to the name, and installedName() gives a path that starts at the root.
 */
#include "Engine/Core/Files.h"

#include "Engine/Core/Immortal.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::files
{
namespace
{

struct Folders
{
    std::string root;
    std::vector<std::string> searched;
};

std::string join(std::string_view folder, std::string_view path)
{
    // An absolute path comes back unchanged, so an absolute search folder is not put under the
    // root.
    if (folder.empty() || path.starts_with('/'))
        return std::string(path);
    std::string joined(folder);
    // The slash is added even before an empty path: "HD" and "" give "HD/", the prefix that
    // nameOf() needs.
    if (!joined.ends_with('/'))
        joined += '/';
    return joined.append(path);
}

bool isFile(const std::string& path)
{
    // With an error code the test returns false on failure, where the other overload throws.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}

void setResourceRoot(std::string folder)
{
    immortal<Folders>().root = std::move(folder);
}

const std::string& resourceRoot()
{
    return immortal<Folders>().root;
}

void setSearchPaths(std::vector<std::string> folders)
{
    immortal<Folders>().searched = std::move(folders);
}

const std::vector<std::string>& searchPaths()
{
    return immortal<Folders>().searched;
}

std::string find(std::string_view path)
{
    for (const std::string& folder : searchPaths())
    {
        std::string candidate = join(resourceRoot(), join(folder, path));
        if (isFile(candidate))
            return candidate;
    }
    const std::string inRoot = join(resourceRoot(), path);
    return isFile(inRoot) ? inRoot : std::string();
}

std::string nameOf(std::string_view fullPath)
{
    std::vector<std::string> folders;
    for (const std::string& folder : searchPaths())
        folders.push_back(join(join(resourceRoot(), folder), ""));
    // The root comes last because it is also a prefix of the folders inside it. With the root
    // "/game" and the folder "HD", "/game/HD/sky.png" must give "sky.png", not "HD/sky.png".
    folders.push_back(join(resourceRoot(), ""));
    for (const std::string& folder : folders)
    {
        // An empty folder would match every path, and "/" would merely strip the first slash of an
        // absolute one.
        if (folder.size() > 1 && fullPath.starts_with(folder))
            return std::string(fullPath.substr(folder.size()));
    }
    return std::string(fullPath);
}

std::string installedName(std::string_view path)
{
    std::string last;
    for (const std::string& folder : searchPaths())
    {
        if (folder.starts_with('/'))
            continue;
        last = join(folder, path);
        if (isFile(join(resourceRoot(), last)))
            return last;
    }
    // The plain path is the answer when no relative folder is searched or when the root itself
    // holds the file.
    return last.empty() || isFile(join(resourceRoot(), path)) ? std::string(path) : last;
}

std::optional<std::string> read(std::string_view path)
{
    // For a missing file find() gives an empty path, which fails to open. An empty file opens and
    // gives an empty text.
    const std::ifstream file(find(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}
