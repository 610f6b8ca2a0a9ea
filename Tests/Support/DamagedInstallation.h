#pragma once

#include "Tests/Support/Program.h"
#include "Tests/Support/TemporaryFolder.h"

#include <filesystem>
#include <optional>

/// The bytes with a stretch of their middle overwritten, as a failing disk leaves a file.
std::string Garbled(std::string bytes);

/// A copy of the installed game, whose resources link to the built ones but for one file, which is missing or damaged.
class cDamagedInstallation
{
public:
    cDamagedInstallation();

    /// Bytes of none make the file missing.
    void Damage(const std::filesystem::path& file, const std::optional<std::string>& bytes);
    /// The shipped bytes of a file.
    std::string Shipped(const std::filesystem::path& file) const;

    /// Plays a few seconds from the start on the save in the folder, drawing from the first frame as a window does.
    sProgramResult Run(const std::filesystem::path& dataFolder) const;
    /// One of the installed programs, "tarvo" or "playtest".
    std::string Program(const char* name) const;

private:
    cTemporaryFolder _Folder;
    std::filesystem::path _Shipped;
};
