#pragma once

#include <filesystem>

namespace shell
{

/// The folder of the player's save, locked against a second running game for as long as this object lives.
class DataFolder
{
public:
    /// The game's folder under the XDG data home.
    static std::filesystem::path defaultPath();

    /// Makes the folder if need be. Throws std::runtime_error when it is unusable or in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor;
};

}
