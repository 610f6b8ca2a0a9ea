#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all that it holds, when the test ends.
class cTemporaryFolder
{
public:
    cTemporaryFolder();
    cTemporaryFolder(const cTemporaryFolder&) = delete;
    cTemporaryFolder& operator=(const cTemporaryFolder&) = delete;
    ~cTemporaryFolder();

    const std::filesystem::path& GetPath() const { return _Path; }
    std::string PathOf(std::string_view name) const;

    /// Writes a file, making the folders above it, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// A missing file reads as empty.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path _Path;
};
